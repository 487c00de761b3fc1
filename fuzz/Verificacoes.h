#pragma once

#include <QByteArrayView>
#include <QString>
#include <span>

// What the fuzz targets check, one function a reader: it takes the bytes an outsider could
// hand that reader, runs them through it and through whatever is built on it, and returns
// an empty text when every promise of the reader held, or what was broken. A crash, a leak
// or an out-of-bounds access is caught by the sanitizers the targets are built with.
//
// The same functions run the saved reproducers as ordinary tests (tests/data/fuzz/<nome>/),
// so a fault found once stays found.
//
// To add a target: write its Verifica function (a file of its own in fuzz/), add it to
// Alvos() in Verificacoes.cpp, and add one mero_alvo_fuzz() line with its seeds to
// fuzz/CMakeLists.txt.
namespace Fuzz {

using Verificacao = QString (*)(QByteArrayView entrada);

struct AlvoFuzz {
    const char* nome; // as in mero_alvo_fuzz(), and the folder of its reproducers
    Verificacao verifica;
};

// The quotation and proposal file: layout detection (by path and through a device, which
// must agree), the loader in whichever mode the file calls for, each lot opened again from
// the file, and the proposal written from what was loaded, which must load back with the
// same items.
QString VerificaArquivoItens(QByteArrayView entrada);

// The price spreadsheet as a spreadsheet program saves it back: the reader, its check
// against a loaded quotation, and the round trip (what reads must write and read back the
// same).
QString VerificaPlanilhaCsv(QByteArrayView entrada);

// Number text: every way of reading it agrees, and what is written reads back as written.
QString VerificaNumeroTexto(QByteArrayView entrada);

// A workbook (.xlsx or .ods): the reader within its bounds, every fault with a message, and
// what reads written as our workbook and read back the same.
QString VerificaPlanilhaPasta(QByteArrayView entrada);

// The supplier registration file: the reader by path and through a device, which must
// agree; its count of records; and what it read, written again and read back, rebuilt as the
// screen would rebuild it.
QString VerificaArquivoCadastro(QByteArrayView entrada);

// The draft of the typed work: the journal reader keeps only whole lines, what it keeps reads
// the same alone, and the state it gives, written whole again, reads back the same.
QString VerificaRascunho(QByteArrayView entrada);

// An XML part of a workbook: the scanner's verdict, and the tokens of a part it accepts, do
// not depend on the pieces it is fed in, its text is valid UTF-16, and what it accepts is balanced.
QString VerificaVarredorXml(QByteArrayView entrada);

std::span<const AlvoFuzz> Alvos();
// nullptr when there is no target of that name.
Verificacao Procura(QByteArrayView nome);

} // namespace Fuzz
