#include "Verificacoes.h"

#include "exchange/PlanilhaPasta.h"
#include "exchange/PlanilhaXlsx.h"

namespace Fuzz {

namespace {

LinhaPlanilha SemLinha(LinhaPlanilha l)
{
    l.linha = 0;
    return l;
}

bool Utf16Valido(const LinhaPlanilha& l)
{
    for (const QString* campo : {&l.registro, &l.lote, &l.sequencia, &l.codigo, &l.unidade, &l.descricao,
                                 &l.quantidade, &l.valorUnitario, &l.marca})
        if (!campo->isValidUtf16()) return false;
    return true;
}

} // namespace

// A workbook (.xlsx or .ods) as a spreadsheet program or an attacker hands it: the reader
// within its bounds, its faults all with a message, and the round trip: what reads is
// written as our workbook and, read again, reads the same whenever written again (the
// first writing may turn a number text into a number cell; from then on nothing changes).
QString VerificaPlanilhaPasta(QByteArrayView entrada)
{
    const ResultadoPlanilha lida = LeArquivoPlanilha(entrada);
    for (const FalhaPlanilha& f : lida.falhas)
        if (f.mensagem.isEmpty()) return QStringLiteral("falha sem mensagem na linha %1").arg(f.linha);
    if (!lida.Ok()) return {};
    for (const LinhaPlanilha& l : lida.linhas)
        if (l.linha < 2) return QStringLiteral("linha de item %1 antes do cabeçalho").arg(l.linha);

    QList<LinhaPlanilha> linhas;
    for (const LinhaPlanilha& l : lida.linhas)
        if (Utf16Valido(l)) linhas.append(l);
    if (linhas.isEmpty()) return {};
    const auto primeira = EscrevePlanilhaXlsx(linhas);
    if (!primeira) return {}; // past what a workbook cell holds
    const ResultadoPlanilha relida = LeArquivoPlanilha(*primeira);
    if (!relida.Ok()) return QStringLiteral("a pasta escrita de novo não lê: %1").arg(relida.falhas.first().mensagem);
    const auto segunda = EscrevePlanilhaXlsx(relida.linhas);
    if (!segunda) return QStringLiteral("a pasta lida de novo não se escreve");
    const ResultadoPlanilha terceira = LeArquivoPlanilha(*segunda);
    if (terceira.linhas.size() != relida.linhas.size())
        return QStringLiteral("%1 linha(s), %2 depois de escritas de novo").arg(relida.linhas.size()).arg(terceira.linhas.size());
    for (qsizetype i = 0; i < relida.linhas.size(); ++i)
        if (SemLinha(relida.linhas[i]) != SemLinha(terceira.linhas[i]))
            return QStringLiteral("a linha %1 muda ao ser escrita e lida de novo").arg(relida.linhas[i].linha);
    return {};
}

} // namespace Fuzz
