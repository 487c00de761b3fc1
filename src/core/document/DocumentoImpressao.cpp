/*
 * Builds the default PDF name from the document's digits and the process number.
 */
#include "core/document/DocumentoImpressao.h"

#include <QRegularExpression>

namespace DocumentoImpressao {

QString NomePdf(QStringView digitos, QStringView processoAno)
{
    static const QRegularExpression formato(QStringLiteral("^(\\d{6})/(\\d{4})$"));
    static const QRegularExpression soDigitos(QStringLiteral("^\\d{1,14}$"));
    const auto m = formato.match(processoAno);
    if (!m.hasMatch() || !soDigitos.match(digitos).hasMatch()) return QStringLiteral("Proposta.pdf");
    // The year comes before the process: "123" and "000456/2024" give
    // "Proposta_123_2024_000456.pdf".
    return QStringLiteral("Proposta_%1_%2_%3.pdf").arg(digitos, m.captured(2), m.captured(1));
}

} // namespace DocumentoImpressao
