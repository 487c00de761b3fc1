#include "core/exchange/NumeroGeral.h"

#include <QVarLengthArray>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool EhIgnorado(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The leading digits with the ignored characters taken out.
QVarLengthArray<char, 64> DigitosIniciais(QByteArrayView bytes)
{
    QVarLengthArray<char, 64> d;
    for (const char c : bytes) {
        if (c >= '0' && c <= '9') d.append(c);
        else if (!EhIgnorado(c)) break;
    }
    return d;
}

} // namespace

namespace NumeroGeral {

QString Formata(double valor)
{
    if (std::isnan(valor)) return QStringLiteral("NaN");
    if (std::isinf(valor)) return valor < 0 ? QStringLiteral("-Infinito") : QStringLiteral("Infinito");
    if (valor == 0) return QStringLiteral("0");

    // "%.14e" rounds to 15 significant digits exactly as the binary value dictates.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    // buf: d.dddddddddddddde[+-]xx
    QByteArray mantissa;
    mantissa.append(buf[0]);
    mantissa.append(buf + 2, 14);
    while (mantissa.size() > 1 && mantissa.endsWith('0')) mantissa.chop(1);
    const int expoente = std::atoi(buf + 17);

    QString r;
    if (valor < 0) r += u'-';
    if (expoente >= 15 || expoente < -4) {
        r += QChar(mantissa[0]);
        if (mantissa.size() > 1) {
            r += u',';
            r += QString::fromLatin1(mantissa.mid(1));
        }
        r += expoente < 0 ? u"E-" : u"E+";
        r += QString::number(std::abs(expoente)).rightJustified(2, u'0');
    } else if (expoente >= 0) {
        const QByteArray inteiros = mantissa.left(expoente + 1).leftJustified(expoente + 1, '0');
        r += QString::fromLatin1(inteiros);
        if (mantissa.size() > expoente + 1) {
            r += u',';
            r += QString::fromLatin1(mantissa.mid(expoente + 1));
        }
    } else {
        r += u"0,";
        r += QString(-expoente - 1, u'0');
        r += QString::fromLatin1(mantissa);
    }
    return r;
}

double LeNumeroInicial(QByteArrayView bytes)
{
    QVarLengthArray<char, 64> d = DigitosIniciais(bytes);
    if (d.isEmpty()) return 0;
    d.append('\0');
    return std::strtod(d.constData(), nullptr);
}

bool TextoInicialMaisCurtoQue(QByteArrayView bytes, qsizetype caracteres)
{
    const QVarLengthArray<char, 64> d = DigitosIniciais(bytes);
    qsizetype inicio = 0;
    while (inicio < d.size() && d[inicio] == '0') ++inicio;
    const qsizetype significativos = d.size() - inicio;
    // Below 10^15 the value is a whole number that a double holds exactly: its text is
    // its digits ("0" for none).
    if (significativos <= 15) return (significativos == 0 ? 1 : significativos) < caracteres;
    // From 10^15 up the text is the exponent form. Its mantissa can only shrink to one
    // digit (a text as short as "1E+15") when the 2nd to 15th significant digits are all
    // zeros or all nines; any other digit among them keeps at least two digits in the
    // mantissa whatever the rounding, and the text at least as long as "1,5E+15".
    if (caracteres <= 7) {
        bool todosZero = true;
        bool todosNove = true;
        for (qsizetype k = inicio + 1; k < inicio + 15; ++k) {
            todosZero = todosZero && d[k] == '0';
            todosNove = todosNove && d[k] == '9';
        }
        if (!todosZero && !todosNove) return false;
    }
    return Formata(LeNumeroInicial(bytes)).size() < caracteres;
}

} // namespace NumeroGeral
