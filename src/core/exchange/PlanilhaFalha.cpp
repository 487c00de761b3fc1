/*
 * Builds faults and sorts them by their line field, never by message text.
 */
#include "core/exchange/PlanilhaFalha.h"

#include "core/exchange/PlanilhaTextos.h"

#include <algorithm>

FalhaPlanilha FalhaPlanilha::DoArquivo(const QString& mensagem) { return {0, mensagem}; }

FalhaPlanilha FalhaPlanilha::NaLinha(int linha, const QString& motivo)
{
    // arg() runs before motivo is joined, so a "%1" inside motivo stays as written.
    return {linha, PlanilhaTextos::PrefixoLinha.arg(linha) + motivo};
}

void OrdenaFalhas(QList<FalhaPlanilha>& falhas)
{
    std::stable_sort(falhas.begin(), falhas.end(),
                     [](const FalhaPlanilha& a, const FalhaPlanilha& b) { return a.linha < b.linha; });
}
