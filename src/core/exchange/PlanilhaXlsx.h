#pragma once

#include "PlanilhaPrecos.h"

#include <QByteArray>
#include <QList>
#include <optional>

// The price spreadsheet as an Excel workbook, written by libxlsxwriter: one sheet with the
// CSV's columns. "Código", "Descrição", "Unidade", "Marca" and "Lote" are text cells (with
// the text format, so a code typed again stays text too), so no program turns a code into
// a number; "Registro", "Sequência" and "Quantidade" are number cells where their text is a
// number; "Valor Unitário" is a number cell showing four decimals. The header is bold and
// frozen, and the columns are as wide as their texts (up to a bound).
// Nullopt when the workbook could not be made (a text past a cell's limit, too many rows,
// no room for the temporary file).
std::optional<QByteArray> EscrevePlanilhaXlsx(const QList<LinhaPlanilha>& linhas);

// Whether the name a person chose asks for the workbook: it ends in ".xlsx", in any case.
bool PedeXlsx(const QString& nomeArquivo);
