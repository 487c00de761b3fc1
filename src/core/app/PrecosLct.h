#pragma once

#include "core/proposal/FontePrecos.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

class Interacao;
class LotesProposta;
class PropostaCotacao;

// "proposta --precos-de": the prices the supplier gave before, put into the quotation
// before its spreadsheet, as "Reaproveitar preços..." puts them on the screen.
namespace PrecosLct {

struct Pedido {
    PedidoFontes fontes;
    QString falha;     // what is wrong with the paths; empty when none
    bool uso = false;  // the fault is one of usage (exit 2), not a refused input

    bool Ok() const { return falha.isEmpty(); }
};

// Each path is a folder of proposals, a proposal file, or the supplier's price list, told
// apart by what the file holds: a workbook, or a text that is no exchange file, is a price
// list; anything else (a folder, an exchange file, a file that is not regular or cannot be
// read) is offered as a proposal, and what the reader cannot use is counted in the summary.
// A path that does not exist, and a second price list, are faults.
Pedido MontaPedido(const QStringList& caminhos);

// The sources read and matched, without replacing what the quotation already carries; the
// summary goes to `saida`. False, with the refusal on `erro`, when the fill was refused.
bool Aplica(const PedidoFontes& pedido, PropostaCotacao& proposta, Interacao& pessoa, LotesProposta& lotes,
            QTextStream& saida, QTextStream& erro);

} // namespace PrecosLct
