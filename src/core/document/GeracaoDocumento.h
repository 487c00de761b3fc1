#pragma once

#include "core/document/DadosDocumentoProposta.h"

#include <QString>
#include <QStringList>
#include <optional>

class GravacaoConjunta;
class Interacao;
class TabelaTexto;

// What the document step leaves for the screen's total labels; empty when no page of that
// kind was printed (the label keeps its text).
struct TotaisDocumento {
    std::optional<QString> Label_Total; // the item pages' total, four decimals
    std::optional<QString> Label_Total_Gasparzinho; // the lots' grand total, three decimals
    // The pages written (prepared, into a set), full paths in the order they print.
    QStringList paginas;
    // For a proposal cut into several pages, the total over all its item rows, three
    // decimals as the pages write theirs; no page carries it, the printed copy ends with it.
    std::optional<QString> totalGeral;
};

// The document step of Salvar, "Gerar arquivo para enviar" and Imprimir, into `conjunto`:
// the stylesheet (with the single page of the last run, deleted when no page of this run
// takes its name), then either the lot-grouped document from the hidden grid (when the lot
// list is showing) or the item grid's page or pages, all into `pasta`. Nothing is put in
// place or opened here: the set does that, with the proposal file when there is one, and
// a page that cannot be written fails the set (its Erro() says why). The grids are only
// read: the screen has first put in them what the printed rows and the proposal file show
// (blank brands ".", totals "0,000", the lots' unit values).
TotaisDocumento PreparaDocumentoProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho,
                                         bool listaLotesVisivel, const DadosDocumentoProposta& dados,
                                         const QString& pasta, Interacao& interacao, GravacaoConjunta& conjunto,
                                         int ordem = 0);

// Each page in the browser, in order; a page that does not open shows the browser message.
// The pages that opened.
QStringList AbrePaginas(const QStringList& paginas, Interacao& interacao);

// The step on its own (Imprimir): prepared as above, then put in place, then each page
// opened (unless `abrePaginas` is false: the preview shows them instead of the browser).
// When a file cannot be written nothing is replaced, and the person is told so; `paginas`
// is then empty. Otherwise it holds every page put in place, opened or not.
TotaisDocumento GeraDocumentoProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho, bool listaLotesVisivel,
                                      const DadosDocumentoProposta& dados, const QString& pasta, Interacao& interacao,
                                      bool abrePaginas = true);

// What the person reads when the set of the pages failed: nothing was replaced, or (when
// `alterados` is not empty) only those files were.
QString FalhaGravacaoPaginas(const GravacaoConjunta& conjunto);
