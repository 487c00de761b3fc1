#pragma once

#include <QDateTime>
#include <QString>

// Earlier work of one supplier, made as MERO makes it: quotations built as public bodies
// write them, loaded by the screen's loader, priced, and written by the proposal writer.
//
// In `pasta`:
//   mesmo-orgao.LCT    answered to 12.345.678/0001-95 without lots, the oldest
//   outro-orgao.LCT    answered to 11.222.333/0001-81 without lots
//   lotes.LCT          answered to 12.345.678/0001-95 in two lots, the newest; its public
//                      body left code C9 in the last record's CodItem, which the writer keeps
//                      in every record
//   cadastro.LCT       a supplier registration file
//   sem-fornecedor.LCT a quotation nobody answered, with prices in it
//   anotacoes.LCT      a text that is no quotation
//   antigas/velha.LCT  a proposal in a subfolder, with a price for every current item
// Beside `pasta`: atual.LCT, the new quotation to 12.345.678/0001-95 they partly cover.
namespace PrecosAnteriores {

inline const QString CnpjAtual = QStringLiteral("12345678000195");

// The modification times given to the three proposals.
QDateTime DataMesmoOrgao();
QDateTime DataOutroOrgao();
QDateTime DataLotes();

// Writes the files; the path of atual.LCT, or an empty text when something failed (the
// failure is reported through gtest).
QString Monta(const QString& pasta);

// The price list of tests/data/precos-anteriores/lista-precos.csv.
QString ListaCsv();

} // namespace PrecosAnteriores
