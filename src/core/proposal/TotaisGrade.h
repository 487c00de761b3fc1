#pragma once

#include "core/common/Dinheiro.h"
#include "core/common/TabelaTexto.h"

#include <QString>
#include <QStringView>
#include <optional>

// The arithmetic of the item grid: how a row is formatted, what an item totals, and the
// grand total. Kept apart from the screen so the loader, the lots and the documents use
// the very same rules.
namespace TotaisGrade {

// How a grid keeps its unit values. Without lots, with four decimals. With lots, whose file
// carries three, a value is rounded to three once, when its row is formatted (still shown
// with four places: 3,14159 becomes 3,1420), and every total, lot value, page and file is
// made from that value, so none of them disagrees with another.
enum class Casas { Quatro, Lote };

// A unit value as the grids show it when read from a file: blank stays empty; a number is
// written with `casas` decimals; anything else (letters, or "12abc", which only starts
// like a number) shows as zero.
QString ValorExibido(QStringView valorArquivo, int casas);
// The same for an item of a lot: a number is rounded to three decimals first and then
// written with `casas` places. Nullopt when it rounds past nine whole digits.
std::optional<QString> ValorExibidoLote(QStringView valorArquivo, int casas);

// Whether the unit value can be kept: always without lots; with lots, unless it is a number
// that rounds past nine whole digits.
bool ValorCabe(QStringView valor, Casas casas);
// The unit value as the zero check sees it: empty, no number, or (with lots) a value that
// rounds to zero with three decimals, whose price the file would lose.
bool ValorZerado(QStringView valor, Casas casas);

// Quantity × unit value, exact on their decimal digits and rounded once, half away from
// zero, to four decimals; zero when either is no number. A product beyond the money range
// is written all the same: it is the sum that refuses it.
QString TotalDoItem(QStringView quantidade, QStringView valorUnitario);

// Unit value rewritten with four decimals (empty becomes zero; with lots, rounded to three
// first) and the total recomputed from it. A value of a lot that rounds past nine whole
// digits keeps its text, and its total is emptied: the sum then refuses it.
void FormataLinha(TabelaTexto& grade, int linha, Casas casas = Casas::Quatro);

// Every row formatted with its total emptied first (no sum).
void RecalculaLinhas(TabelaTexto& grade, Casas casas = Casas::Quatro);
// The same for rows [primeira, fim) only: one grid may hold several lots one after another.
void RecalculaLinhas(TabelaTexto& grade, Casas casas, int primeira, int fim);

// Normalises the unit values (empty or not a number → "0", zero → "0,0000") and sums the
// totals; the text for the total label, or nullopt when a total or the sum leaves the
// money range, or a unit value cannot be kept (ValorCabe).
std::optional<QString> SomaTotal(TabelaTexto& grade, Casas casas = Casas::Quatro);
// The same over rows [primeira, fim) only.
std::optional<QString> SomaTotal(TabelaTexto& grade, Casas casas, int primeira, int fim);

// The sum of that column's totals as the last totalling left them, the grid untouched;
// nullopt when a total or the sum leaves the money range. A total that is no number counts
// nothing, as in SomaTotal.
std::optional<Dinheiro> SomaDosTotais(const TabelaTexto& grade, int colunaTotal);
// Whether every total of that column, and their sum, lie in the money range: what a
// writer checks before a single record goes to the file.
bool TotaisCabem(const TabelaTexto& grade, int colunaTotal);
// Whether every unit value of that column can be kept (ValorCabe).
bool ValoresCabem(const TabelaTexto& grade, int colunaValor, Casas casas);

} // namespace TotaisGrade
