#include "Verificacoes.h"

#include "core/proposal/JornalRascunho.h"

#include <zlib.h>

namespace Fuzz {

namespace {

// The quotation the seeds' journals were typed on (tests/data/rascunhos/).
ChaveRascunho Chave()
{
    return ChaveRascunho{QStringLiteral("12345678000195"), QStringLiteral("000123"), QStringLiteral("2026"),
                         qint64(9640) * 1000, 0x1a2b3c4du};
}

// The same lines with their CRCs made right, so that the checks reach the fields: each line
// loses what follows its last tab and gets the CRC of what is left.
QByteArray ComCrcsCertos(QByteArrayView entrada)
{
    QByteArray saida;
    qsizetype inicio = 0;
    while (inicio < entrada.size()) {
        qsizetype fim = entrada.indexOf('\n', inicio);
        const bool inteira = fim >= 0;
        if (!inteira) fim = entrada.size();
        QByteArrayView linha = entrada.sliced(inicio, fim - inicio);
        const qsizetype tab = linha.lastIndexOf('\t');
        if (tab >= 0) linha = linha.first(tab);
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(linha.data()), uInt(linha.size()));
        saida.append(linha).append('\t').append(QByteArray::number(quint32(crc), 16).rightJustified(8, '0'));
        if (inteira) saida.append('\n');
        inicio = fim + 1;
    }
    return saida;
}

QString Confere(QByteArrayView entrada)
{
    using namespace JornalRascunho;
    const ChaveRascunho chave = Chave();
    const Leitura lida = Le(entrada, chave);
    if (lida.bytesLidos < 0 || lida.bytesLidos > entrada.size())
        return QStringLiteral("%1 bytes lidos de %2").arg(lida.bytesLidos).arg(entrada.size());
    if (lida.bytesLidos > 0 && entrada[lida.bytesLidos - 1] != '\n')
        return QStringLiteral("o que foi lido não termina numa linha inteira");
    if ((lida.situacao == Situacao::Corrompido) != (lida.linhaCorrompida > 0))
        return QStringLiteral("linha corrompida %1 sem o jornal estar corrompido, ou o contrário").arg(lida.linhaCorrompida);
    if ((lida.situacao == Situacao::Encontrado) == lida.estado.Vazio() && lida.situacao != Situacao::Corrompido)
        return QStringLiteral("o rascunho é oferecido sem nada nele, ou tem algo e não é oferecido");

    // What was kept stands on its own: read alone it says the same.
    const Leitura inicio = Le(entrada.first(lida.bytesLidos), chave);
    if (inicio.situacao == Situacao::Corrompido || !(inicio.estado == lida.estado))
        return QStringLiteral("as linhas aceitas, lidas sozinhas, dizem outra coisa");

    // And written whole again, as the compaction does, it reads back the same, to its end.
    const QByteArray completo = Completo(chave, lida.estado, 1);
    const Leitura relida = Le(completo, chave);
    if (relida.bytesLidos != completo.size() || !(relida.estado == lida.estado))
        return QStringLiteral("o rascunho escrito de novo não lê de volta o mesmo");
    return {};
}

} // namespace

QString VerificaRascunho(QByteArrayView entrada)
{
    const QString erro = Confere(entrada);
    if (!erro.isEmpty()) return erro;
    const QString comCrcs = Confere(ComCrcsCertos(entrada));
    return comCrcs.isEmpty() ? QString() : QStringLiteral("com as CRCs certas: ") + comCrcs;
}

} // namespace Fuzz
