/*
 * Turns a file's content into a running CRC-32 and byte count, and joins both with the caller's
 * three texts into a key. The file is read block by block through the same accumulator that other
 * readers can feed themselves. The key's file name is then derived from its five fields alone,
 * without touching the file again.
 */
#include "core/proposal/ChaveRascunho.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <zlib.h>

ImpressaoConteudo::ImpressaoConteudo() : m_valor(quint32(crc32(0L, Z_NULL, 0))) {}

void ImpressaoConteudo::Acrescenta(QByteArrayView bytes)
{
    const auto* dados = reinterpret_cast<const Bytef*>(bytes.data());
    qsizetype resta = bytes.size();
    uLong valor = m_valor;
    // zlib takes the length as a 32-bit count.
    while (resta > 0) {
        // The CRC carries over between parts, so a 2.5 GiB block goes in as 1, 1 and 0.5 GiB with
        // the same result as one call.
        const uInt parte = uInt(qMin<qsizetype>(resta, qsizetype(1) << 30));
        valor = crc32(valor, dados, parte);
        dados += parte;
        resta -= parte;
    }
    m_valor = quint32(valor);
    m_bytes += bytes.size();
}

std::optional<ChaveRascunho> ChaveRascunho::DoArquivo(const QString& caminho, const QString& cnpj,
                                                      const QString& processo, const QString& ano, QString* erro)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (erro) *erro = QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                               .arg(QDir::toNativeSeparators(caminho), arquivo.errorString());
        return std::nullopt;
    }
    ImpressaoConteudo impressao;
    QByteArray bloco(qsizetype(1) << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 lidos = arquivo.read(bloco.data(), bloco.size());
        // A negative count is a read error, zero the end; mixing them would give a key for half a
        // file.
        if (lidos < 0) {
            if (erro) *erro = QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                                   .arg(QDir::toNativeSeparators(caminho), arquivo.errorString());
            return std::nullopt;
        }
        if (lidos == 0) break;
        impressao.Acrescenta(QByteArrayView(bloco.constData(), lidos));
    }
    // The size is the count of bytes actually read, so it and the CRC describe the same content.
    return ChaveRascunho{cnpj, processo, ano, impressao.Bytes(), impressao.Valor()};
}

QString ChaveRascunho::NomeArquivo() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Each part after its length, so two keys never run into one text.
    for (const QString& parte : {cnpj, processo, ano, QString::number(tamanho), QString::number(impressao, 16)}) {
        const QByteArray bytes = parte.toUtf8();
        hash.addData(QByteArray::number(bytes.size()) + ':');
        hash.addData(bytes);
    }
    return QString::fromLatin1(hash.result().toHex().left(32)) + QStringLiteral(".rascunho");
}
