#pragma once

#include <QString>

class Interacao;
class LeitorArquivoItens;
class QIODevice;
class RegistroItem;

// Tells whether a quotation file is in the older 9620-byte layout. Every record is read as
// a 9640-byte record, to the last one even once the answer is known; a record whose marker
// is not "#", or whose key starts neither with a number written with at least six
// characters nor with an alphanumeric CNPJ, makes it the older layout. A 9620-byte file
// fails at once, since its first 9640-byte slice ends inside the second record's key.
//
// A file that cannot be opened (missing, a folder, no access) or read shows the common
// error box and returns the answer held at that moment: the current layout when nothing
// was read. A missing file is not created.
//
// An empty file counts one record, which reads as blanks: the older layout.
//
// ultimoLido, when given, receives the last record read as 9640 bytes; it is left as it
// was when no record could be read.
bool DetectaLayoutAntigo(const QString& caminho, Interacao& interacao, RegistroItem* ultimoLido = nullptr);
// The same over a device open for reading.
bool DetectaLayoutAntigo(QIODevice& dispositivo, Interacao& interacao, RegistroItem* ultimoLido = nullptr);
// The same through a reader already open on the file, which is switched to the current
// layout for the pass (and left in it): a command that detects and then reads the records
// opens the file once and reads it through one map. A reader that is not open shows the
// common error box and answers the current layout.
bool DetectaLayoutAntigo(LeitorArquivoItens& leitor, Interacao& interacao, RegistroItem* ultimoLido = nullptr);
