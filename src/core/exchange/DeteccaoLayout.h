#pragma once

#include "core/common/Aviso.h"

#include <QString>

#include <optional>

class LeitorArquivoItens;
class QIODevice;
class RegistroItem;

// Which record length a quotation file is in: the one at which every record ends in the
// marker "#". The current layout (9640 bytes) is tried first; at its first record without
// the marker the older one (9620 bytes) is tried instead, and a file in neither layout is
// incompatible. A 9620-byte file fails the current layout at once, since its first 9640-byte
// slice ends inside the second record's key, so an older file costs one pass as a current
// one does.
//
// Records are counted by the exchange files' rule (rounding): bytes past the last whole
// record that the count drops (less than half a record) are not looked at; a last record
// that the count keeps but the data cut short ends in a blank, not the marker. A file where
// no length fits (a record that lost its marker, a last record cut short, an empty file)
// must not be read at all: reading it in either length would give shifted fields, and the
// rows before the bad record would make a proposal that leaves items out silently.
//
// The key plays no part: a quotation whose key starts with a small number, a letter or
// blanks is read in the length its markers show.
struct DeteccaoLayout {
    bool antigo = false;
    // No record length fits the file; `antigo` then says nothing.
    bool incompativel = false;
    // The file could not be opened, or a record could not be read: the answer is the one
    // held when the failure came (the layout being tried then; the current layout when
    // nothing was read), and the records after the failure were not looked at.
    bool falhou = false;
    // What the person must be shown, for a caller that speaks to them: set with `falhou`
    // by the detection that opens or checks the file itself (DetectaLayoutAntigo).
    std::optional<Aviso> aviso;
};

// The detection through a reader already open on the file, which is left in the layout
// found (the current one when none fits): a command that detects and then reads the records
// opens the file once and reads it through one map. Shows nothing.
//
// ultimoLido, when given, receives the last record of the file in the layout found, or,
// after a failure, the last record read whole before it in the layout being tried; it is
// left as it was when the file is incompatible or no record could be read.
DeteccaoLayout DetectaLayout(LeitorArquivoItens& leitor, RegistroItem* ultimoLido = nullptr);

// The same for a caller that speaks to the person: a file that cannot be opened (missing,
// a folder, no access) or read carries the common error box in `aviso`, for the caller to
// show at once. A missing file is not created. An incompatible file carries nothing: the
// caller refuses it in its own words.
DeteccaoLayout DetectaLayoutAntigo(const QString& caminho, RegistroItem* ultimoLido = nullptr);
// The same over a device open for reading.
DeteccaoLayout DetectaLayoutAntigo(QIODevice& dispositivo, RegistroItem* ultimoLido = nullptr);
// The same through a reader already open on the file (a reader that is not open carries the
// common error box and answers the current layout).
DeteccaoLayout DetectaLayoutAntigo(LeitorArquivoItens& leitor, RegistroItem* ultimoLido = nullptr);
