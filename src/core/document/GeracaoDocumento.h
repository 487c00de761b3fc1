#pragma once

#include "core/document/DadosDocumentoProposta.h"

#include "core/common/Aviso.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class GravacaoConjunta;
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
    // The boxes the pages left for the person, in the order the pages were made: the caller
    // shows them before it puts the set in place.
    QList<Aviso> avisos;
};

// The document step of Salvar, "Gerar arquivo para enviar" and Imprimir, into `conjunto`:
// the stylesheet (with the single page of the last run, deleted when no page of this run
// takes its name), then either the lot-grouped document from the hidden grid (when the lot
// list is showing) or the item grid's page or pages, all into `pasta`. Nothing is put in
// place or opened here: the set puts them in place, with the proposal file when there is
// one, and a page that cannot be written fails the set (its Erro() says why); the caller
// opens them. The grids are only
// read: the screen has first put in them what the printed rows and the proposal file show
// (blank brands ".", totals "0,000", the lots' unit values).
TotaisDocumento PreparaDocumentoProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho,
                                         bool listaLotesVisivel, const DadosDocumentoProposta& dados,
                                         const QString& pasta, GravacaoConjunta& conjunto, int ordem = 0);

// What the person reads when the set of the pages failed: nothing was replaced, or (when
// `alterados` is not empty) only those files were.
QString FalhaGravacaoPaginas(const GravacaoConjunta& conjunto);
