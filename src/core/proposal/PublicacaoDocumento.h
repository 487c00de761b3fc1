#pragma once

#include "core/document/GeracaoDocumento.h"
#include "core/document/PaginaProposta.h"

#include <QString>
#include <QStringList>

class Interacao;
class TabelaTexto;

// The printed proposal before the person: what the page writers returned is shown here,
// and the pages are opened from here, never by the writers.

// Each page in the browser, in order; a page that does not open shows the browser message.
// The pages that opened.
QStringList AbrePaginas(const QStringList& paginas, Interacao& interacao);

// A page written at once: its box, if it left one, or else the page in the browser.
void MostraPagina(const PaginaImpressa& pagina, Interacao& interacao);

// The step on its own (Imprimir): prepared into a set, the pages' boxes shown, then put in
// place, then each page opened (unless `abrePaginas` is false: the preview shows them
// instead of the browser). When a file cannot be written nothing is replaced, and the person
// is told so; `paginas` is then empty. Otherwise it holds every page put in place, opened or
// not.
TotaisDocumento GeraDocumentoProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho, bool listaLotesVisivel,
                                      const DadosDocumentoProposta& dados, const QString& pasta, Interacao& interacao,
                                      bool abrePaginas = true);
