#pragma once

#include "exchange/PlanilhaPrecos.h"

#include <QByteArrayView>
#include <QString>

class TelaProposta;

// The price spreadsheet on the proposal screen: what it exports from the grids, and a
// spreadsheet brought back applied as the supplier would type it, through the same
// screen operations, so no rule exists twice.
namespace PlanilhaTela {

// The quotation's items with the values the screen holds: the item grid without lots; the
// working copy with lots, with the open lot's unconfirmed values over it.
QList<LinhaPlanilha> LinhasDaTela(TelaProposta& tela);

struct ResultadoImportacao {
    bool ok = false;
    QString mensagem; // the refusal, when not ok
    int itens = 0;    // items whose value or brand changed
};

// Reads and checks the whole spreadsheet first; on any fault nothing changes. Otherwise,
// without lots, the values go into the item grid, formatted and totalled as leaving the
// grid does; with lots (from the lot list), each lot with lines is opened, filled, totalled
// and confirmed. An empty value or brand, and an item left out, stay as they were.
ResultadoImportacao Importa(TelaProposta& tela, QByteArrayView bytes);

} // namespace PlanilhaTela
