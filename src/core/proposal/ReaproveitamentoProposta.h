#pragma once

#include "core/proposal/FontePrecos.h"
#include "core/proposal/PropostaCotacao.h"
#include "core/proposal/ReaproveitaPrecos.h"

#include <QString>
#include <vector>

class Interacao;
class LotesProposta;

// The prices the supplier gave before, put into the proposal on the screen: matched by
// ReaproveitaPrecos, then applied as the person's own work is. Without lots each item goes
// through PrecificaItem, formatted and totalled as typing leaves it; with lots the lots are
// filled and confirmed as the spreadsheet import does (PlanilhaTela::AplicaLinhas), all or
// nothing, unit values with three decimals.
//
// Use:
//   FontesPrecos fontes = LeFontesPrecos(pedido);
//   bool substitui = HaPrecosDigitadosASubstituir(proposta, fontes) && <the person agrees>;
//   auto feito = AplicaPrecosAnteriores(proposta, pessoa, lotes, fontes, substitui);
//   // !feito.ok: show feito.mensagem; else show feito.resumo, feito.precificados are one
//   // undo step, feito.linhaAtual the current cell.

// The current quotation's items as the matching reads them: the item rows without lots; with
// lots, the working copy (the quotation's every item), as the spreadsheet import sees them.
std::vector<ItemCotacao> ItensParaReaproveitar(const PropostaCotacao& proposta);

// Would an item that already has a value or a brand get another price from these sources?
// The screen asks before replacing only then.
bool HaPrecosDigitadosASubstituir(const PropostaCotacao& proposta, const FontesPrecos& fontes);

struct ReaproveitamentoAplicado {
    bool ok = false;      // false: refused and nothing changed; `mensagem` says why
    QString mensagem;
    ResultadoReaproveitamento resultado;
    QString resumo;       // ResumoReaproveitamento(resultado, fontes)
    // Item view: every row whose price changed, before and after, in row order — the
    // screen makes them ONE undo step (HistoricoPrecos). Empty with lots.
    std::vector<ItemPrecificado> precificados;
    // The grid row (1-based, in the grid in view: item grid, or lot list with lots) that
    // should become the current cell: the first item left without a value (with lots, the
    // lot-list row of its lot); -1 when every item has a value.
    int linhaAtual = -1;
};

// Refused, nothing changed: no quotation loaded, a lot open, or (all or nothing) a price
// found that the rows cannot take — a brand the file cannot hold, a value past nine whole
// digits or turned into zero by a lot's three decimals, a total past the money range.
// An item that already has a value or a brand keeps it unless `substitui`; a price found
// without a brand leaves the item's brand as it was, as the import does. What reading the
// quotation again (lots) or summing says goes to `pessoa`.
ReaproveitamentoAplicado AplicaPrecosAnteriores(PropostaCotacao& proposta, Interacao& pessoa, LotesProposta& lotes,
                                               const FontesPrecos& fontes, bool substitui);
