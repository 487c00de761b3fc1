#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <memory>

// Reads the members of a zip held in memory, one piece at a time, with zlib: what the
// workbook reader needs and no more (stored and deflated members, no encryption, no
// multi-disk archives). Sizes the archive claims are never trusted for memory: a member is
// inflated into a small buffer, and the caller counts what comes out.
//
// (Debian's QuaZip exports its own copy of minizip under minizip's names; libxlsxwriter
// links the real libminizip, so with both in one process one of them calls the other's
// zipOpen and crashes. Reading a zip is small enough to do here.)
class ZipLeitura final {
public:
    explicit ZipLeitura(QByteArrayView bytes) : m_bytes(bytes) {}

    // Reads the central directory; false when the bytes are no zip (or one of too many members).
    bool Abre(int maximoMembros);
    // Index of the member of that name (compared ignoring case, as workbook part names are), or -1.
    int Procura(const QString& nome) const;

    class Membro {
    public:
        ~Membro();
        // The next piece (at most `maximo` bytes); empty at the end. Erro() after a failure.
        QByteArray Le(qsizetype maximo);
        bool Erro() const { return m_erro; }
        bool Fim() const { return m_fim; }

    private:
        friend class ZipLeitura;
        Membro() = default;
        struct Fluxo;
        std::unique_ptr<Fluxo> m_fluxo;
        QByteArrayView m_dados;
        qsizetype m_lidos = 0;
        bool m_deflate = false;
        bool m_erro = false;
        bool m_fim = false;
    };
    // Nullptr when the member's local header is damaged or its method unknown.
    std::unique_ptr<Membro> AbreMembro(int indice) const;

private:
    struct Entrada {
        QString nome;
        quint16 metodo = 0;
        quint16 marcas = 0;
        qint64 compactado = 0;
        qint64 local = 0;
    };
    QByteArrayView m_bytes;
    QList<Entrada> m_entradas;
};
