#pragma once

#include "core/exchange/PlanilhaFalha.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <limits>

// The price spreadsheet: the quotation's items as CSV, for the supplier to price in a
// spreadsheet program and bring back.
//
// Written: UTF-8 with a byte-order mark, ";" between fields, CR LF after every line, the
// header line
//   Registro;Lote;Sequência;Código;Unidade;Descrição;Quantidade;Valor Unitário;Marca
// then one line per item. A field is quoted (inner quotes doubled) when it holds ";", a
// quote, CR or LF, starts or ends with a blank, or starts with "=", "+", "-", "@" or an
// apostrophe. A text that a spreadsheet would run as a formula gets an apostrophe in front
// (see PlanilhaCsv::ProtegeTexto); the reader takes it off again, so what was written
// reads back exactly.
//
// Read: what spreadsheet programs save back. UTF-8 with or without the mark, UTF-16 with
// its mark, or else Windows-1252; the separator is the first ";", "," or tab outside quotes
// in the header line; quoted fields may hold separators, doubled quotes and line breaks;
// CR LF, LF or CR end a line. The header is the first line with anything but blanks and
// separators in it; columns are found by name in any order (names trimmed, matched
// exactly or ignoring case and accents, so "Valor Unitario" and "CODIGO" do), other
// columns are ignored. "Registro", "Código", "Valor Unitário" and "Marca" must be there
// ("Registro" only when the reading asks for it).
// Item lines whose fields are all blank (an empty line, or ";;;;" left by a spreadsheet)
// are skipped.

// One item. All text, as the grids hold it; nothing is trimmed.
struct LinhaPlanilha {
    QString registro;      // the record number: the key when the spreadsheet comes back
    QString lote;
    QString sequencia;
    QString codigo;
    QString unidade;
    QString descricao;
    QString quantidade;
    QString valorUnitario;
    QString marca;
    int linha = 0;         // reading: physical line of the file where the item starts (header is 1)

    friend bool operator==(const LinhaPlanilha&, const LinhaPlanilha&) = default;
};

struct ResultadoPlanilha {
    // The well-formed item lines, in file order. Lines that are malformed are left out and
    // have a fault instead, so the caller may check the others and list every fault at once.
    QList<LinhaPlanilha> linhas;
    // Empty when the file was read whole. Otherwise the file must be refused: by line,
    // the faults of the whole file (no line) first.
    QList<FalhaPlanilha> falhas;
    // Lines of a workbook whose brand the spreadsheet program stored as a number or a date:
    // taken as it shows them, but worth a look ("007" typed in a general cell is 7).
    QList<int> marcasNumericas = {};

    bool Ok() const { return falhas.isEmpty(); }
};

// Larger files are refused before any work; a caller reading from disk should check the
// file's size against it before reading it.
inline constexpr qsizetype TamanhoMaximoPlanilha = qsizetype(256) * 1024 * 1024;

QByteArray EscrevePlanilha(const QList<LinhaPlanilha>& linhas);

// No limit on the count of item lines.
inline constexpr qsizetype SemLimiteItens = std::numeric_limits<qsizetype>::max();

// Whether the header must name "Registro". The spreadsheet that comes back to the proposal
// is keyed by it; a supplier's own price list, matched by code and unit, has none.
enum class ColunaRegistro { Exigida, Opcional };

// `maximoItens`: more item lines than that (the quotation's count of items: blank lines do
// not count) refuse the spreadsheet as soon as the line past it is met.
ResultadoPlanilha LePlanilha(QByteArrayView bytes, qsizetype maximoItens = SemLimiteItens,
                             ColunaRegistro registro = ColunaRegistro::Exigida);
