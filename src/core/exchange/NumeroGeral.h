#pragma once

#include <QByteArrayView>
#include <QString>

// The "general number" text of a value, as the public body's system and the older versions
// of this one wrote a number converted to text: at most 15 significant digits, trailing
// zeros dropped, "," as the decimal separator; exponent form ("1,2345678E+23", "1E+15",
// "1E-05") when the value is 10^15 or more, or below 10^-4, in magnitude.
namespace NumeroGeral {

QString Formata(double valor);

// The number at the start of a key: its leading digits, with blanks, tabs and line feeds
// skipped wherever they stand among them ("12 34" is 1234); 0 when no digit comes first.
double LeNumeroInicial(QByteArrayView bytes);

// Whether Formata(LeNumeroInicial(bytes)) is shorter than `caracteres`, without making the
// text when the digits alone decide it: the layout detection asks this of every record.
bool TextoInicialMaisCurtoQue(QByteArrayView bytes, qsizetype caracteres);

} // namespace NumeroGeral
