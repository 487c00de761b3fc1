#pragma once

#include "core/common/TabelaTexto.h"

#include <QByteArray>
#include <QString>

class GravacaoConjunta;

struct PedidoProposta {
    int tamRegistro = 9640;
    QByteArray ultimoRegistro; // the quotation's record whose fields the writer keeps
    bool pessoaJuridica = true;
    QString digitosDocumento;
    QString pastaDestino;
    QString nomeArquivo;
};

struct ResultadoGravacao {
    bool ok = false;
    QString caminho;
    QString erro; // why the write failed, in Portuguese
    // The grid holds a value the file cannot carry (beyond the money range, which its field
    // would cut into another number): refused before anything was written, `erro` names it.
    bool valorRecusado = false;
};

// Writes the proposal file, one record per item row of the grid: the item grid of a
// quotation shown item by item, or the working copy of a quotation in lots. The unit value
// of each row is normalised first and written back into the grid (with lots, rounded once to
// the three decimals the file carries). A unit value or total that reads as a number beyond
// the money range is refused, and so is a lot's unit value that rounds past nine whole
// digits: cut to its field's width, or read by the public body, it would be another number.
// With `conjunto`, the file is only made complete (`ok`) and handed to the set, which puts it
// in place together with the pages that print it; without, it replaces the old one at once.
ResultadoGravacao GravaPropostaItens(const PedidoProposta& pedido, TabelaTexto& itens,
                                     GravacaoConjunta* conjunto = nullptr, int ordem = 0);
ResultadoGravacao GravaPropostaLotes(const PedidoProposta& pedido, TabelaTexto& copia,
                                     GravacaoConjunta* conjunto = nullptr, int ordem = 0);
