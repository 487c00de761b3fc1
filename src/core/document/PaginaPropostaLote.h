#pragma once

#include "core/document/DadosDocumentoProposta.h"

#include <QString>
#include <optional>

class Interacao;
class TabelaTexto;

// Block L for the rows linhaInicial..linhaFinal of the hidden all-items grid: one table per
// lot found by a single forward scan (lot 1 first, then the next number, each only when one
// of its rows comes at or after the row where the previous lot was found), then the grand
// total already written with three decimals. It changes the grid as the lot document does:
// in printed lots, unit values that are no number become "0", and zero unit values "0,000".
// Nothing when a lot total does not fit in money.
std::optional<QString> MontaTabelasLote(TabelaTexto& grid, int linhaInicial, int linhaFinal, const QString& totalGeral);

// Writes the lot-grouped document into `pasta` and opens it. The grand total counts every
// row, lot 0 and lots left unprinted included; blank brands become "." and non-numeric
// totals "0,000" in the grid. Returns the grand total with three decimals for
// `Label_Total_Gasparzinho`, or nothing when the grid has no item rows or the total does
// not fit.
std::optional<QString> imprimirPaginaHtmlLote(TabelaTexto& grid, const QString& processoLicitatorio,
                                              const QString& nomeOrgaoLicitante, const QString& nomePagina,
                                              qint32 linhaInicial, qint32 linhaFinal,
                                              const DadosDocumentoProposta& dados, const QString& pasta,
                                              Interacao& interacao);
