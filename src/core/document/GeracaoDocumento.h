#pragma once

#include "core/document/DadosDocumentoProposta.h"

#include <QString>
#include <QStringList>
#include <optional>

class Interacao;
class TabelaTexto;

// What the document step leaves for the screen's total labels; empty when no page of that
// kind was printed (the label keeps its text).
struct TotaisDocumento {
    std::optional<QString> Label_Total; // the item pages' total, four decimals
    std::optional<QString> Label_Total_Gasparzinho; // the lots' grand total, three decimals
    // The pages written, full paths in the order they print.
    QStringList paginas;
    // For a proposal cut into several pages, the total over all its item rows, three
    // decimals as the pages write theirs; no page carries it, the printed copy ends with it.
    std::optional<QString> totalGeral;
};

// The document step of Salvar, "Gerar arquivo para enviar" and Imprimir: writes the
// stylesheet into `pasta`, then either the lot-grouped document from the hidden grid (when
// the lot list is showing) or the item grid's page or pages, each opened right after it is
// written (unless `abrePaginas` is false: the preview shows them instead of the browser).
// The grids are only read: the screen has first put in them what the printed rows and the
// proposal file show (blank brands ".", totals "0,000", the lots' unit values).
TotaisDocumento GeraDocumentoProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho, bool listaLotesVisivel,
                                      const DadosDocumentoProposta& dados, const QString& pasta, Interacao& interacao,
                                      bool abrePaginas = true);
