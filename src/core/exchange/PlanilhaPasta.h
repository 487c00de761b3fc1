#pragma once

#include "core/exchange/PlanilhaPrecos.h"

#include <QByteArrayView>

// The price spreadsheet saved by a spreadsheet program in its own format: an Excel
// workbook (.xlsx) or a LibreOffice one (.ods), both a zip of XML parts. Only the first
// sheet is read, and each cell's stored value, never its display: a number cell gives its
// number whatever its format (currency, two decimals shown), as text with "," for the
// decimals and up to 15 significant digits, the precision both programs keep; a date or a
// time in "Valor Unitário" is refused. Shared strings, inline strings, formulas' cached
// values, booleans and empty cells are read; the rest is what the CSV reader does with its
// fields (header by name, blank rows skipped, the line limit), with "Linha N" the row
// number the program shows. A brand the program stored as a number or a date is taken as
// the program shows it ("7" for 007 typed in a general cell, "007" in a "000" format, the
// date as dd/mm/yyyy in an .xlsx, the cell's own text in an .ods), and its line is listed
// in the result so the supplier can check it.
//
// A workbook is read within fixed bounds, whatever it claims of itself: at most
// LimiteDescompactadoPasta bytes of XML decompressed in all, and as much text in the cells
// held (two bytes a character, a repeated cell counted as often as it shows, a shared
// string once, and only the shared strings the sheet's cells name), elements nested at most
// ProfundidadeMaximaPasta deep, no DTD, a cell's text at most MaximoCaracteresCelula
// characters, the rows and columns a spreadsheet program can hold. A zip that is not a
// workbook, a part missing or damaged, and any bound passed end in a fault.
inline constexpr qint64 LimiteDescompactadoPasta = qint64(256) * 1024 * 1024;
inline constexpr int ProfundidadeMaximaPasta = 64;
inline constexpr int MaximoCaracteresCelula = 32767;

ResultadoPlanilha LePlanilhaPasta(QByteArrayView bytes, qsizetype maximoItens = SemLimiteItens,
                                  ColunaRegistro registro = ColunaRegistro::Exigida);

// Told apart by the bytes, not by the file's name: a zip is a workbook, the old binary
// Excel format is refused with a word on what to save instead, anything else is CSV.
ResultadoPlanilha LeArquivoPlanilha(QByteArrayView bytes, qsizetype maximoItens = SemLimiteItens,
                                    ColunaRegistro registro = ColunaRegistro::Exigida);

// A number as a spreadsheet program stores it ("1234.5", "1.2345678901234568E+16") written
// as the CSV reader would take it from a Brazilian spreadsheet: 15 significant digits,
// "," for the decimals, no grouping ("1234,5"); from 10^15 up in scientific notation
// ("1,23456789012346E+16"). Nullopt when the text is not a finite number.
std::optional<QString> TextoDoNumeroGuardado(QStringView guardado);
