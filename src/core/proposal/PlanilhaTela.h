#pragma once

#include "core/exchange/PlanilhaPrecos.h"
#include "core/exchange/PlanilhaTextos.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class Interacao;
class LotesProposta;
class PropostaCotacao;

// The price spreadsheet of a proposal: what it exports from the rows, and a spreadsheet
// brought back applied with the very rules typing follows (the rows' formatting and
// totals), so no rule exists twice.
namespace PlanilhaTela {

// The quotation's items with the values the proposal holds: the item rows without lots; the
// working copy with lots, with the open lot's unconfirmed values over it. "Unidade" is the
// unit as the quotation held it when it was loaded (the grids keep only its last two
// characters), so the file changing on disk since changes nothing here.
QList<LinhaPlanilha> LinhasDaTela(const PropostaCotacao& proposta);

// The spreadsheet of the proposal in the format the name asks for: a workbook for ".xlsx",
// else CSV. Nullopt when the workbook could not be made.
std::optional<QByteArray> Exporta(const PropostaCotacao& proposta, const QString& nomeArquivo);

struct ResultadoImportacao {
    bool ok = false;
    QString mensagem; // the refusal, when not ok
    int itens = 0;    // items whose value or brand changed
    QList<int> marcasNumericas; // lines whose brand the workbook stored as a number or a date
};

// What the import's summary adds for those lines; empty when there are none.
QString AvisoMarcasNumericas(const QList<int>& linhas);

// Reads (CSV or workbook, told apart by the bytes) and checks the whole spreadsheet first;
// on any fault nothing changes. Otherwise, without lots, the values go into the item grid,
// formatted and totalled as leaving the grid does; with lots (from the lot list), each lot
// with lines is worked out as opening, filling and totalling it would (its items all read
// from the quotation in one pass), and the lots whose total is above zero go straight into
// the working copy and the lot list, as confirming them would. An empty value or brand, and
// an item left out, stay as they were.
// Refused besides the faults of the lines: a line whose item no lot of the list reaches,
// a line of a quotation with lots whose value the lot's three decimals would turn into zero
// or past nine whole digits (then the refusal opens with the common error text), a lot
// whose total would leave the money range (the common error text too), and a lot that
// would get brands but no value (a lot of value zero is not kept). `itens` counts the
// items whose change was kept.
// What reading the quotation again says goes to `pessoa`; the lots are kept through `lotes`.
ResultadoImportacao Importa(PropostaCotacao& proposta, Interacao& pessoa, LotesProposta& lotes, QByteArrayView bytes);

// What Importa does once the spreadsheet is read: `linhas` as read (each keyed by its
// "Registro", `linha` naming it in a fault), `falhasLeitura` what reading found wrong. Lines
// made by other means (earlier prices) are checked and applied by the very same rules, all
// or nothing; a refusal opens with `cabecalhoRecusa`.
ResultadoImportacao AplicaLinhas(PropostaCotacao& proposta, Interacao& pessoa, LotesProposta& lotes,
                                 const QList<LinhaPlanilha>& linhas, const QList<FalhaPlanilha>& falhasLeitura = {},
                                 const QString& cabecalhoRecusa = PlanilhaTextos::Recusa);

} // namespace PlanilhaTela
