#pragma once

#include "core/document/PapelProposta.h"

#include <QByteArray>
#include <QList>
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

// The one document the engine renders: the head of the first page with our paper rules
// and a base pointing at `pastaPaginas` (so the pages' stylesheet is found), then the body
// of every page in order, each on fresh sheets, with each table's header rows moved into
// a table head so they repeat, the declaration and signature block kept whole, and the
// grand total, when given, before the last page's declaration. Empty when a page is not
// one of ours (no head or no body).
std::optional<QString> Monta(const QList<QString>& paginas, const std::optional<QString>& totalGeral,
                             const QString& pastaPaginas);

// Reads the pages back from disk (in the code page) and builds the document, encoded
// in the code page again as the pages are. On failure `erro` tells the person what happened.
std::optional<QByteArray> MontaDeArquivos(const PropostaImpressa& proposta, QString& erro);

// Header rows moved into a table head, for one page's text (exposed for the tests).
QString CabecalhosEmThead(const QString& texto);

} // namespace DocumentoImpressao
