#pragma once

#include <QString>

// What tells a quotation file from any other file before it is loaded.
namespace FormaCotacao {

// True when some record of the file, counted in either record length, ends in the marker
// "#". A file where none does (a PDF, a text renamed .LCT, a copy that lost its last byte)
// is no quotation, whatever its name; the loader would make rows of garbage from it. A
// file that cannot be read answers false. The scan stops at the first marker, which in a
// quotation is the first record's, so it costs nothing on the files that load.
bool TemMarcadorDeRegistro(const QString& caminho);

} // namespace FormaCotacao
