#pragma once

#include "common/TabelaTexto.h"

#include <QString>
#include <QStringView>
#include <optional>

// The arithmetic of the item grid: how a row is formatted, what an item totals, and the
// grand total. Kept apart from the screen so the loader, the lots and the documents use
// the very same rules.
namespace TotaisGrade {

// A unit value as the grids show it when read from a file: blank stays empty; a number is
// written with `casas` decimals; anything else (letters, or "12abc", which only starts
// like a number) shows as zero.
QString ValorExibido(QStringView valorArquivo, int casas);

// Quantity × unit value, exact on their decimal digits and rounded once, half away from
// zero, to four decimals; zero when either is no number. A product beyond the money range
// is written all the same: it is the sum that refuses it.
QString TotalDoItem(QStringView quantidade, QStringView valorUnitario);

// Unit value rewritten with four decimals (empty becomes zero) and the total recomputed.
void FormataLinha(TabelaTexto& grade, int linha);

// Every row formatted with its total emptied first (no sum).
void RecalculaLinhas(TabelaTexto& grade);

// Normalises the unit values (empty or not a number → "0", zero → "0,0000") and sums the
// totals; the text for the total label, or nullopt when a total or the sum leaves the
// money range.
std::optional<QString> SomaTotal(TabelaTexto& grade);

// Whether every total of that column, and their sum, lie in the money range: what a
// writer checks before a single record goes to the file.
bool TotaisCabem(const TabelaTexto& grade, int colunaTotal);

} // namespace TotaisGrade
