#pragma once

#include <QString>
#include <QStringView>

// The masks of the masked fields, shared by the screen models and the masked-field widget.
// In a mask "#" is a digit place and every other character a literal. The displayed text
// shows "_" in each digit place not yet typed; a field is empty when it shows the empty
// text of its mask.
namespace Mascaras {

inline constexpr QChar Marcador = u'_';

inline constexpr QStringView MascaraCnpj = u"##.###.###/####-##";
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

// The digits of a displayed text, in order, without literals and placeholders: what the
// taxpayer checks are given.
QString Digitos(QStringView exibido);

// The mask with "_" in every digit place.
QString TextoVazio(QStringView mascara);

// The displayed text the field shows after being set to `texto`. A text as long as the
// mask is taken place by place (a digit where the mask has "#", anything else there
// leaves the place blank), so "12.345.678/____-__" stays as it is; any other text gives
// its digits, in order, to the digit places from the left, so "11222333000181" fills
// the whole CNPJ mask.
QString TextoExibido(QStringView mascara, QStringView texto);

// The telephone mask for a number of that many digits: ten or fewer in the fixed-line form,
// eleven in the mobile one.
QStringView MascaraTelefonePara(qsizetype digitos);
// A telephone field's displayed text for these digits (or a displayed text), in the form
// its count of digits calls for.
QString TelefoneExibido(QStringView texto);

} // namespace Mascaras
