#pragma once

#include <QString>
#include <QStringView>

// The masks of the masked fields, shared by the screen models and the masked-field widget.
// In a mask "#" is a place for a digit, "N" a place for a capital letter or a digit (a
// small letter set there becomes a capital), and every other character a literal. The
// displayed text shows "_" in each place not yet typed; a field is empty when it shows the
// empty text of its mask.
namespace Mascaras {

inline constexpr QChar Marcador = u'_';
inline constexpr QChar LugarDigito = u'#';
inline constexpr QChar LugarAlfanumerico = u'N';

// Since July 2026 the first twelve characters of a CNPJ may be letters; its two check
// digits are always digits.
inline constexpr QStringView MascaraCnpj = u"NN.NNN.NNN/NNNN-##";
inline constexpr QStringView VazioCnpj = u"__.___.___/____-__";
inline constexpr QStringView MascaraCpf = u"###.###.###-##";
inline constexpr QStringView VazioCpf = u"___.___.___-__";
inline constexpr QStringView MascaraData = u"##/##/####";
inline constexpr QStringView VazioData = u"__/__/____";
inline constexpr QStringView MascaraTelefone = u"(##) ####-####";
inline constexpr QStringView VazioTelefone = u"(__) ____-____";
// Mobiles have nine digits after the area code: the telephone fields take either form.
inline constexpr QStringView MascaraCelular = u"(##) #####-####";
inline constexpr QStringView MascaraCep = u"##.###-###";
inline constexpr QStringView VazioCep = u"__.___-___";

bool EhLugar(QChar c);

// The character as the place `lugar` takes it: an ASCII digit in any place, an ASCII
// letter in capitals in a letter-or-digit place; a null QChar when the place does not take
// it (letters and digits of other alphabets included).
QChar NoLugar(QChar lugar, QChar c);

// The digits of a displayed text, in order, without literals and placeholders.
QString Digitos(QStringView exibido);

// The characters in the places of what the field shows after being set to `exibido`, in
// order, without literals and placeholders: the document view the taxpayer checks, the
// keys and the file names are given ("12ABC34501DE35" from "12.ABC.345/01DE-35").
QString Caracteres(QStringView mascara, QStringView exibido);

// The mask with "_" in every place.
QString TextoVazio(QStringView mascara);

// The displayed text the field shows after being set to `texto`. A text as long as the
// mask is taken place by place (a character the place does not take leaves it blank), so
// "12.345.678/____-__" stays as it is; any other text gives its characters, in order, to
// the places from the left, passing over those the next place does not take, so
// "11222333000181" and "12abc34501de35" fill the whole CNPJ mask.
QString TextoExibido(QStringView mascara, QStringView texto);

// The telephone mask for a number of that many digits: ten or fewer in the fixed-line form,
// eleven in the mobile one.
QStringView MascaraTelefonePara(qsizetype digitos);
// A telephone field's displayed text for these digits (or a displayed text), in the form
// its count of digits calls for.
QString TelefoneExibido(QStringView texto);

} // namespace Mascaras
