#pragma once

#include "core/common/Dinheiro.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

// Brazilian number text, the one place where text becomes a number and back.
//
// Reading: blanks around the text are ignored; an optional sign; digits where "." groups
// thousands (and is ignored wherever it stands among the whole digits); at most one ","
// followed by digits only. At least one digit. Anything else — "12abc", "1,2,3", "", "abc",
// "1e5" — does not read as a number. So "12.5" reads as 125, as the Brazilian locale does.
//
// Writing: the patterns below, "." grouping and "," decimals, whatever the machine's locale.
// Half-way values round away from zero, on the exact decimal digits of what was read
// (12,56785 → 12,5679; -0,00005 → -0,0001). A result that rounds to zero has no sign.
// Patterns that only differ in how many "#," they carry ("###,###,##0.0000" and
// "###,###,###,##0.0000") write the same text: grouping goes on for as many digits as
// the value has.
namespace NumeroTexto {

inline constexpr const char* PadraoQuatro = "###,###,##0.0000";
inline constexpr const char* PadraoQuatroLongo = "###,###,###,##0.0000";
inline constexpr const char* PadraoTres = "###,###,##0.000";
inline constexpr const char* PadraoTresLongo = "###,###,###,##0.000";
inline constexpr const char* PadraoQuatroDigitos = "0000";

// An exact decimal value, as read.
struct Decimal {
    bool negativo = false;
    QByteArray inteiros; // whole digits, no leading zeros ("" is zero)
    QByteArray fracao;   // decimal digits as read, trailing zeros kept
    bool EhZero() const;
};

std::optional<Decimal> Le(QStringView texto);
bool EhNumero(QStringView texto);

// The exact product of two decimals, every digit kept: quantity × unit value is rounded
// once, when it is written, and never goes through a binary fraction.
Decimal Produto(const Decimal& a, const Decimal& b);

// What a text reads as, found without making any text or taking any memory: the totals
// read every row of a 10,000-row grid on every key. The same reading as Le():
// `numero` is Le(texto).has_value(), `zero` is Le(texto)->EhZero() and `dinheiro` is
// LeDinheiro(texto).
struct ValorLido {
    bool numero = false;
    bool zero = false;
    std::optional<Dinheiro> dinheiro;
};
ValorLido LeValor(QStringView texto);
// The value rounded to four decimals; nullopt when the text is no number or too large.
std::optional<Dinheiro> LeDinheiro(QStringView texto);
// Zero when the text is no number or too large: the rule of totals and sums.
Dinheiro LeDinheiroOuZero(QStringView texto);
std::optional<double> LeDouble(QStringView texto);

// The value rounded, exactly on its digits, half away from zero, to `casas` decimals (the
// rounding Formata writes with): `fracao` then holds exactly `casas` digits.
Decimal Arredonda(const Decimal& valor, int casas);

// A quotation with lots carries its unit values with three decimals in the file, and the
// public body's system reads them so; the grids may hold no more than nine whole digits.
inline constexpr int CasasValorLote = 3;
inline constexpr int DigitosValorUnitario = 9;
// The unit value of an item in a lot, rounded once to three decimals, half away from zero:
// what the grid shows (with four places), the totals multiply, the page prints and the file
// carries. Nullopt when the rounded value has more than nine whole digits (999.999.999,9995
// and up): it cannot be held, and must not be cut or written as another number.
std::optional<Decimal> ArredondaValorLote(const Decimal& valor);

// casas: 3 or 4 for the money patterns; any count from 0 to 10 works.
QString Formata(const Decimal& valor, int casas);
QString Formata(Dinheiro valor, int casas);
// For products computed in double: rounded half away from zero to `casas`.
QString Formata(double valor, int casas);
// Reads and rewrites in one step; nullopt when the text is no number.
std::optional<QString> Reformata(QStringView texto, int casas);

// Whole numbers stored at the start of a field (lot numbers, record numbers):
// leading blanks skipped, then the leading digits; "0001", "1" and "1   " are 1, blank is 0.
qint64 LeInteiroInicial(QStringView texto);
qint64 LeInteiroInicial(QByteArrayView bytes);
// The "0000" pattern.
QString QuatroDigitos(qint64 valor);

} // namespace NumeroTexto
