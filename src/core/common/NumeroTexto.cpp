/*
 * Turns Brazilian number text into exact decimals, ten-thousandths or doubles, and writes them
 * back. Percorre holds the grammar; Le, LeValor and EhNumero differ only in what their callback
 * does with the digits. The three Formata overloads meet in the one for Decimal, which rounds on
 * digit strings and then lets Monta add sign, grouping and comma. The whole-number readers near
 * the end stand apart: they take leading digits and ignore whatever follows.
 */
#include "core/common/NumeroTexto.h"

#include <QtNumeric>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace NumeroTexto {

// Empty digit strings pass both loops, so a default Decimal is zero; the sign is not looked at, so
// a negative zero counts as well.
bool Decimal::EhZero() const
{
    for (char c : inteiros)
        if (c != '0') return false;
    for (char c : fracao)
        if (c != '0') return false;
    return true;
}

namespace {

// The one rule of what reads as a number. Calls digito(c, naFracao) for every digit, in
// order; false when the text is no number (the digits seen until then mean nothing).
template <typename Digito>
bool Percorre(QStringView texto, bool& negativo, Digito&& digito)
{
    texto = texto.trimmed();
    negativo = false;
    qsizetype i = 0;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    bool algumDigito = false;
    bool virgula = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            algumDigito = true;
            digito(char(c.unicode()), virgula);
        } else if (c == u'.' && !virgula) {
            continue; // thousands grouping
        } else if (c == u',' && !virgula) {
            // From here on a dot or a second comma falls to the refusal below: "1.234,5" reads,
            // "1,234.5" does not.
            virgula = true;
        } else {
            return false;
        }
    }
    // A lone sign, dot or comma gets this far without a digit and is refused; one digit on either
    // side of the comma is enough, so ",5" and "5," both read.
    return algumDigito;
}

} // namespace

std::optional<Decimal> Le(QStringView texto)
{
    Decimal d;
    // Leading whole zeros are dropped and decimal ones kept: "007,50" gives "7" and "50". Produto
    // and Arredonda rely on the length of fracao to know where the comma stands.
    const bool ok = Percorre(texto, d.negativo, [&](char c, bool naFracao) {
        if (naFracao)
            d.fracao.append(c);
        else if (!(d.inteiros.isEmpty() && c == '0'))
            d.inteiros.append(c);
    });
    if (!ok) return std::nullopt;
    return d;
}

Decimal Produto(const Decimal& a, const Decimal& b)
{
    const QByteArray x = a.inteiros + a.fracao;
    const QByteArray y = b.inteiros + b.fracao;
    // The comma is left out of the multiplication and put back by counting places from the right:
    // 2,5 × 1,25 multiplies 25 by 125, and three places turn 3125 into 3,125.
    const qsizetype casas = a.fracao.size() + b.fracao.size();
    // Schoolbook multiplication on the digits, least significant first.
    std::vector<int> r(size_t(x.size() + y.size()) + 1, 0);
    for (qsizetype i = x.size() - 1; i >= 0; --i) {
        int vaiUm = 0;
        const int dx = x[i] - '0';
        size_t k = size_t(x.size() - 1 - i);
        for (qsizetype j = y.size() - 1; j >= 0; --j, ++k) {
            // At most 9 + 81 + 9 = 99, so the carry stays a single digit.
            const int v = r[k] + dx * (y[j] - '0') + vaiUm;
            r[k] = v % 10;
            vaiUm = v / 10;
        }
        // The row's last carry moves on into higher places. The running sum never needs more than
        // x.size() + y.size() digits, so k stays inside r.
        for (; vaiUm > 0; ++k) {
            const int v = r[k] + vaiUm;
            r[k] = v % 10;
            vaiUm = v / 10;
        }
    }
    Decimal d;
    d.negativo = a.negativo != b.negativo;
    for (qsizetype k = 0; k < casas; ++k) d.fracao.prepend(char('0' + r[size_t(k)]));
    // The test sees k before the decrement, so the body runs from the top digit down to place
    // casas. Leading zeros are skipped to keep inteiros in the form Le gives, empty for zero.
    for (size_t k = r.size(); k-- > size_t(casas);) {
        if (d.inteiros.isEmpty() && r[k] == 0) continue;
        d.inteiros.append(char('0' + r[k]));
    }
    return d;
}

bool EhNumero(QStringView texto)
{
    bool negativo;
    return Percorre(texto, negativo, [](char, bool) {});
}

ValorLido LeValor(QStringView texto)
{
    // The value in ten-thousandths: the whole digits, the first four decimals, and the
    // fifth deciding the rounding (half away from zero, as Formata rounds).
    quint64 inteiros = 0;
    // Overflow is only noted and the reading goes on, since a later character may still make the
    // text no number and a later digit still decides zero.
    bool estourou = false;
    quint64 decimos = 0;
    int casas = 0;
    bool sobe = false;
    bool zero = true;
    bool negativo;
    ValorLido v;
    v.numero = Percorre(texto, negativo, [&](char c, bool naFracao) {
        const int digito = c - '0';
        if (digito != 0) zero = false;
        if (!naFracao) {
            if (qMulOverflow(inteiros, quint64(10), &inteiros)
                || qAddOverflow(inteiros, quint64(digito), &inteiros))
                estourou = true;
        } else if (casas < 4) {
            decimos = decimos * 10 + quint64(digito);
            ++casas;
        } else if (casas == 4) {
            // Later digits cannot change the outcome: a fifth decimal of 5 or more is already at
            // or past the half.
            sobe = digito >= 5;
            ++casas;
        }
    });
    if (!v.numero) return v;
    v.zero = zero;
    // Fills the decimals not typed: "1,5" leaves decimos at 5 with one place, and three more steps
    // make it 5000.
    for (int k = casas; k < 4; ++k) decimos *= 10;
    quint64 m;
    // The rounding unit is added to the joined value, so it carries into the whole part: 0,99996
    // is 9999 + 1 = 10000, that is 1,0000. The limit is the positive maximum for both signs, so
    // the negation below cannot overflow. A number too large leaves with numero true and dinheiro
    // empty.
    if (estourou || qMulOverflow(inteiros, quint64(10000), &m) || qAddOverflow(m, decimos, &m)
        || qAddOverflow(m, quint64(sobe ? 1 : 0), &m) || m > quint64(std::numeric_limits<qint64>::max()))
        return v;
    v.dinheiro = Dinheiro::DeDecimos(negativo ? -qint64(m) : qint64(m));
    return v;
}

namespace {

// Rounds the decimal to `casas` decimals, half away from zero; returns the whole and
// decimal digit strings.
void Arredonda(const Decimal& d, int casas, QByteArray& inteiros, QByteArray& fracao)
{
    inteiros = d.inteiros.isEmpty() ? QByteArray("0") : d.inteiros;
    fracao = d.fracao.left(casas);
    while (fracao.size() < casas) fracao.append('0');
    const bool sobe = d.fracao.size() > casas && d.fracao[casas] >= '5';
    if (!sobe) return;
    // Joined so that a carry can cross the comma: 9,9996 to three places is "9999", turns to
    // "0000", gains a leading 1 and is split again as "10" and "000". The split counts from the
    // right because of that possible extra digit.
    QByteArray todos = inteiros + fracao;
    qsizetype k = todos.size() - 1;
    while (k >= 0) {
        if (todos[k] == '9') {
            todos[k] = '0';
            --k;
        } else {
            todos[k] = char(todos[k] + 1);
            break;
        }
    }
    if (k < 0) todos.prepend('1');
    inteiros = todos.left(todos.size() - casas);
    fracao = todos.right(casas);
}

QString Monta(bool negativo, const QByteArray& inteiros, const QByteArray& fracao)
{
    QString s;
    s.reserve(inteiros.size() + inteiros.size() / 3 + fracao.size() + 2);
    bool zero = true;
    for (char c : inteiros)
        if (c != '0') zero = false;
    for (char c : fracao)
        if (c != '0') zero = false;
    // Judged on the digits already rounded, so -0,00004 to four places is written "0,0000".
    if (negativo && !zero) s.append(u'-');
    const qsizetype n = inteiros.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A dot goes in wherever the digits still to write are a multiple of three: with seven
        // digits, before i = 1 and i = 4, as in 1.234.567.
        if (i > 0 && (n - i) % 3 == 0) s.append(u'.');
        s.append(QLatin1Char(inteiros[i]));
    }
    if (!fracao.isEmpty()) {
        s.append(u',');
        s.append(QLatin1StringView(fracao));
    }
    return s;
}

} // namespace

Decimal Arredonda(const Decimal& valor, int casas)
{
    Decimal d;
    d.negativo = valor.negativo;
    Arredonda(valor, casas, d.inteiros, d.fracao);
    // The helper writes an empty whole part as "0"; removing it restores the form without leading
    // zeros, on which the digit count in ArredondaValorLote depends.
    qsizetype zeros = 0;
    while (zeros < d.inteiros.size() && d.inteiros[zeros] == '0') ++zeros;
    d.inteiros.remove(0, zeros);
    return d;
}

std::optional<Decimal> ArredondaValorLote(const Decimal& valor)
{
    Decimal d = Arredonda(valor, CasasValorLote);
    // Counted after rounding, because the carry can add a digit: 999999999,9995 becomes
    // 1000000000,000 and is refused.
    if (d.inteiros.size() > DigitosValorUnitario) return std::nullopt;
    return d;
}

QString Formata(const Decimal& valor, int casas)
{
    QByteArray inteiros, fracao;
    Arredonda(valor, casas, inteiros, fracao);
    return Monta(valor.negativo, inteiros, fracao);
}

static Decimal DeDinheiro(Dinheiro valor)
{
    Decimal d;
    qint64 v = valor.DecimosMilesimos();
    d.negativo = v < 0;
    // Work on the unsigned magnitude so that the smallest qint64 does not overflow.
    quint64 m = d.negativo ? quint64(0) - quint64(v) : quint64(v);
    // Padding to five digits leaves at least one for the whole part: 50 ten-thousandths become
    // "00050", split into "0" and "0050".
    QByteArray digitos = QByteArray::number(m);
    while (digitos.size() < 5) digitos.prepend('0');
    d.inteiros = digitos.left(digitos.size() - 4);
    d.fracao = digitos.right(4);
    return d;
}

QString Formata(Dinheiro valor, int casas) { return Formata(DeDinheiro(valor), casas); }

QString Formata(double valor, int casas)
{
    // NaN and the infinities are written as zero; their printed names would not read as numbers in
    // Le.
    if (!std::isfinite(valor)) valor = 0;
    // The double's own decimal digits (17 significant are enough to be exact for it),
    // then the same decimal rounding as text: one rule for every value.
    char buf[400];
    // With two places, 1.005, held in binary slightly below that, prints as 1.00500000 and so
    // rounds to 1,01. The largest double has 309 whole digits, which fits the buffer with the up
    // to 16 decimals asked for here.
    std::snprintf(buf, sizeof buf, "%.*f", casas + 6, valor);
    // "%.*f" already rounded at casas + 6 digits; the half-way decision at `casas`
    // is taken on those digits, which hides binary noise like 0.1 + 0.2.
    const QString texto = QString::fromLatin1(buf).replace(u'.', u',');
    // The point had to become a comma first, or Le would skip it as grouping and read the decimals
    // as whole digits.
    const auto d = Le(texto);
    return d ? Formata(*d, casas) : Formata(Decimal{}, casas);
}

std::optional<QString> Reformata(QStringView texto, int casas)
{
    const auto d = Le(texto);
    if (!d) return std::nullopt;
    return Formata(*d, casas);
}

std::optional<Dinheiro> LeDinheiro(QStringView texto)
{
    return LeValor(texto).dinheiro;
}

Dinheiro LeDinheiroOuZero(QStringView texto) { return LeDinheiro(texto).value_or(Dinheiro{}); }

std::optional<double> LeDouble(QStringView texto)
{
    const auto d = Le(texto);
    if (!d) return std::nullopt;
    // Built from Le's digits, so grouping is already gone; the sign is applied after the
    // conversion.
    QByteArray c = (d->inteiros.isEmpty() ? QByteArray("0") : d->inteiros);
    if (!d->fracao.isEmpty()) c += '.' + d->fracao;
    double v = std::strtod(c.constData(), nullptr);
    return d->negativo ? -v : v;
}

template <typename Car>
static qint64 InteiroInicial(qsizetype n, Car car)
{
    qsizetype i = 0;
    while (i < n && car(i) == ' ') ++i;
    qint64 v = 0;
    for (; i < n && car(i) >= '0' && car(i) <= '9'; ++i) {
        const int dig = car(i) - '0';
        // Checked before multiplying, so v * 10 + dig cannot overflow; a longer run of digits
        // gives the largest qint64 instead of wrapping round.
        if (v > (std::numeric_limits<qint64>::max() - dig) / 10) return std::numeric_limits<qint64>::max();
        v = v * 10 + dig;
    }
    // No digit after the blanks gives 0, and so does a sign, which is not accepted; "12A" gives
    // 12.
    return v;
}

qint64 LeInteiroInicial(QStringView texto)
{
    return InteiroInicial(texto.size(), [&](qsizetype k) { return int(texto[k].unicode()); });
}

qint64 LeInteiroInicial(QByteArrayView bytes)
{
    return InteiroInicial(bytes.size(), [&](qsizetype k) { return int(static_cast<unsigned char>(bytes[k])); });
}

QString QuatroDigitos(qint64 valor)
{
    // The sign stays outside the padding: -5 gives "-0005". Longer numbers are not cut, so 12345
    // stays whole.
    if (valor < 0) return u'-' + QString::number(-valor).rightJustified(4, u'0');
    return QString::number(valor).rightJustified(4, u'0');
}

} // namespace NumeroTexto
