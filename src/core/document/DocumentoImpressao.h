#pragma once

#include "core/document/PapelProposta.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The proposal as it goes to paper or to a PDF: the pages just written, in order, and for a
// proposal cut into several pages its grand total. `nomePdf` is the name a saved PDF takes
// by default, in `pastaPdf` (the folder chosen for the proposal file). `papel` is the whole
// proposal as our own renderer lays it out, made from the same grids as the pages.
struct PropostaImpressa {
    QStringList paginas;
    std::optional<QString> totalGeral;
    QString nomePdf;
    QString pastaPdf;
    std::shared_ptr<const PapelProposta> papel;
};

namespace DocumentoImpressao {

// "Proposta_<document digits>_<year>_<process>.pdf" when the process reads as six digits,
// a slash and four digits and the document holds digits; "Proposta.pdf" otherwise, since
// text from the quotation file becomes part of a file name only when it is what it should be.
QString NomePdf(QStringView digitosDocumento, QStringView processoAno);

} // namespace DocumentoImpressao
