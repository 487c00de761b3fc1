#pragma once

#include "core/exchange/PlanilhaFalha.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The text layer under the price spreadsheet: which encoding the bytes are in, which
// separator the header uses, how a text splits into quoted fields, and how a field is
// written so that spreadsheet programs neither split it nor run it as a formula.
namespace PlanilhaCsv {

// UTF-8 after its byte-order mark; UTF-16 after its mark (what spreadsheets save as
// "Unicode text"); without a mark, UTF-8 when every byte sequence is valid UTF-8, else
// Windows-1252. Text that does not fit the encoding it was taken in adds a fault naming the
// line where it is, instead of becoming "?" or a replacement character: after a mark; or
// without one, in a file that also holds valid UTF-8 sequences of more than one byte (a
// file written in UTF-8 and damaged, not one in Windows-1252).
QString Decodifica(QByteArrayView bytes, QList<FalhaPlanilha>& falhas);

// ";", "," or tab: the first of them outside quotes in the header line, the first line
// that holds anything but blanks, tabs, ";" and ","; ";" when that line has none.
QChar DetectaSeparador(QStringView texto);

// The columns a spreadsheet program holds: a line with more fields is refused.
inline constexpr qsizetype MaximoCamposLinha = 16384;

struct LinhaCsv {
    int linha = 0;        // physical line where the record starts
    QStringList campos;
    bool valida = true;   // false when a fault was already reported for it
};

// Nothing but blanks, tabs, ";" and ",": what the header search passes over, as the
// separator search does.
bool AntesDoCabecalho(const LinhaCsv& linha);

// Splits the text into records, one at a time, so that only the record being looked at is
// held: fields may be quoted, with "" for a quote inside and line breaks (kept as they are)
// inside; CR LF, LF or CR end a record. An unclosed quote ends the reading with a fault at
// the line where it opened; text after a closing quote, or more than MaximoCamposLinha
// fields, marks the record invalid (only the fields up to the bound are kept). Empty
// lines come out as records with one empty field.
class DivisorCsv final {
public:
    DivisorCsv(QStringView texto, QChar separador) : m_texto(texto), m_separador(separador) {}
    // False at the end of the text, or after an unclosed quote.
    bool Proxima(LinhaCsv& registro);
    QList<FalhaPlanilha>& Falhas() { return m_falhas; }

private:
    QStringView m_texto;
    QChar m_separador;
    qsizetype m_i = 0;
    int m_linha = 1;
    bool m_fim = false;
    QList<FalhaPlanilha> m_falhas;
};

// Spreadsheet programs run a cell that starts with "=", "+", "-", "@", tab or CR as a
// formula, even when the file quotes it. Such a text (leading blanks skipped) is written
// with an apostrophe before it, and so is a text that starts with an apostrophe itself, so
// that stripping one apostrophe on reading gives back exactly what was written. In a number
// column a text that reads as a number ("-5") is left alone: it is no formula.
QString ProtegeTexto(const QString& texto, bool colunaNumerica);
// Takes an apostrophe off only where ProtegeTexto would have put one: "'=x" gives "=x",
// "''x" gives "'x", but "'Acme", typed by someone, stays as it is.
QString DesprotegeTexto(const QString& texto, bool colunaNumerica);

// Appends the field, quoted when it holds a ";", a ",", a tab, a quote or a line break (a
// spreadsheet's import dialog may take any of the first three for the separator), starts
// or ends with blanks, or starts with one of the characters above.
void AcrescentaCampo(QString& saida, QStringView campo, QChar separador);

} // namespace PlanilhaCsv
