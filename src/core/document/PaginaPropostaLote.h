#pragma once

#include "core/document/DadosDocumentoProposta.h"
#include "core/document/PaginaProposta.h"

#include <QString>
#include <optional>
#include <vector>

class TabelaTexto;

// A lot the lot document prints: the row where the scan found it (its lot text is printed
// from there) and all its rows of the range, in grid order.
struct LoteImpresso {
    int linha = 0;
    std::vector<int> linhas;
};

// The lots of the rows linhaInicial..linhaFinal, found by a single forward scan: lot 1
// first, then the next number, each only when one of its rows comes at or after the row
// where the previous lot was found. In the order they print.
std::vector<LoteImpresso> LotesImpressos(const TabelaTexto& grid, int linhaInicial, int linhaFinal);

// Block L for the rows linhaInicial..linhaFinal of the hidden all-items grid: one table per
// printed lot with its total, then the grand total already written with three decimals.
// The rows print as they stand: the screen has set the unit values of printed lots before
// (no number "0", zero "0,000"). Nothing when a lot total does not fit in money or a unit
// value rounds past nine whole digits with the lot's three decimals.
std::optional<QString> MontaTabelasLote(const TabelaTexto& grid, int linhaInicial, int linhaFinal, const QString& totalGeral);

// Writes the lot-grouped document into `pasta`. The grand total counts every row, lot 0
// and lots left unprinted included (the screen has put "." into blank brands and "0,000"
// into non-numeric totals before). The total is the grand total with three decimals for
// `Label_Total_Gasparzinho`, or nothing when the grid has no item rows or a total does not
// fit (the common error box is returned, and no page written). Into a set, and a page that
// cannot be written, as imprimirPaginaHtml.
PaginaImpressa imprimirPaginaHtmlLote(const TabelaTexto& grid, const QString& processoLicitatorio,
                                      const QString& nomeOrgaoLicitante, const QString& nomePagina,
                                      qint32 linhaInicial, qint32 linhaFinal, const DadosDocumentoProposta& dados,
                                      const QString& pasta, DestinoPagina destino = {});
