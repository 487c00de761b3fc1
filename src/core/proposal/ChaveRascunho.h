#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

// Which quotation a draft of typed work belongs to: the quotation's key (the public body's
// CNPJ, the process number and year, as the records carry them) and the file itself, by its
// size and a fingerprint of its whole content. A draft is offered back only for the very
// file it was typed on: the values are kept by record number, so a file that changed (a
// quotation sent again, one's own proposal file of the same process) must not receive them.
//
// The fingerprint is the CRC-32 of every byte of the file (zlib's). It is no defence against
// someone forging a file; it only has to change when the content does, and with the size and
// the key beside it a changed file that keeps all three is a chance of one in four billion.
// It costs about one read of the file from memory more (see bench/BenchRascunho.cpp): a
// cryptographic hash of a 96 MB quotation costs ten to twenty times that.
struct ChaveRascunho {
    QString cnpj;     // positions 1-14 of the key
    QString processo; // positions 15-20
    QString ano;      // positions 21-24
    qint64 tamanho = 0;
    quint32 impressao = 0;

    bool operator==(const ChaveRascunho&) const = default;

    // The key of the file at `caminho`, reading it whole in large blocks; nullopt, with `erro`
    // set, when it cannot be read.
    static std::optional<ChaveRascunho> DoArquivo(const QString& caminho, const QString& cnpj, const QString& processo,
                                                  const QString& ano, QString* erro = nullptr);

    // The draft's file name: a hash of the whole key, so nothing read from the quotation
    // becomes part of a path, and each version of a quotation has a draft of its own.
    QString NomeArquivo() const;
};

// The fingerprint fed block by block, for a reader that goes over the file anyway:
//     ImpressaoConteudo i; i.Acrescenta(bloco); ... chave.impressao = i.Valor();
class ImpressaoConteudo final {
public:
    ImpressaoConteudo();
    void Acrescenta(QByteArrayView bytes);
    quint32 Valor() const { return m_valor; }
    qint64 Bytes() const { return m_bytes; }

private:
    quint32 m_valor;
    qint64 m_bytes = 0;
};
