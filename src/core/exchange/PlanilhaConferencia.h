#pragma once

#include "core/exchange/PlanilhaFalha.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/exchange/PlanilhaTextos.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// Whether a spreadsheet read back may be applied to the loaded quotation. Nothing is
// applied when any line fails: the caller shows MontaMensagemRecusa and changes nothing.

// The quotation's items: record number → item code, as the grids hold them.
using CodigosCotacao = QHash<qint64, QString>;

inline constexpr int MaximoDigitosValor = 9;
inline constexpr int MaximoCaracteresMarca = 27;
inline constexpr int MaximoFalhasNaMensagem = 10;

inline constexpr int MaximoCaracteresCitados = 60;

// A text quoted in a message: its first 60 characters (a pair of surrogates counted as
// one, never cut in two), then "..." when there was more, so that a cell of thousands of
// characters cannot bury the rest of the message.
QString CitaTexto(QStringView texto);

// The record number of a line: digits only once trimmed ("0012" is 12); nullopt for
// anything else, or a number too long to be any record.
std::optional<qint64> LeRegistro(QStringView texto);

// The unit value as the screen takes it: trimmed, and without a leading "R$" (with or
// without blanks after it), as a currency format writes it.
QString ValorSemMoeda(QStringView valor);

// Every line is checked, and every fault of it listed, in line order:
// - "Registro" is a whole number of a record of the quotation, not seen on an earlier line;
// - "Código" is that record's code, both trimmed (codes made only of digits are compared
//   without their leading zeros, which spreadsheet programs drop);
// - "Valor Unitário" is blank, or a Brazilian number, not negative, with at most nine
//   digits before the comma (leading zeros not counted) and "." only between groups of
//   three whole digits, so that a decimal point typed the English way is not taken for
//   thousands;
// - "Marca", trimmed, has at most 27 characters and no line break or other control character.
// A line that passes is meant to be applied with its value and brand trimmed.
QList<FalhaPlanilha> ConferePlanilha(const QList<LinhaPlanilha>& linhas, const CodigosCotacao& codigos);

// The refusal the screen shows: the heading (the spreadsheet's own unless whoever brought the
// lines has another), then the first faults one per line (sorted by line; faults of the
// reader and of the check may be passed together), then how many were left out.
QString MontaMensagemRecusa(QList<FalhaPlanilha> falhas, int maximo = MaximoFalhasNaMensagem,
                            const QString& cabecalho = PlanilhaTextos::Recusa);
