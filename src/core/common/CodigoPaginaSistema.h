#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The system's own converter for a single-byte code page, named by its Windows number
// (1252). Each platform has its file: Qt's converter on Linux (backed by ICU), the
// system's MultiByteToWideChar/WideCharToMultiByte on Windows, where Qt has none.
namespace CodigoPaginaSistema {

// Each of the 256 bytes decoded on its own; nothing when the system has no converter for
// the code page or a byte does not decode to exactly one character.
std::optional<std::array<char16_t, 256>> DecodificaBytes(unsigned codigoPagina);
// The text encoded; nothing when the system has no converter for the code page or the code
// page lacks one of the characters (never a best-fit look-alike, never a silent "?").
std::optional<QByteArray> Codifica(unsigned codigoPagina, QStringView texto);

} // namespace CodigoPaginaSistema
