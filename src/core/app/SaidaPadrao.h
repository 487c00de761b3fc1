#pragma once

// Standard output and standard error carry exactly the bytes written, on every system: the
// C runtime of Windows would write each "\n" as "\r\n", and an `info --json` piped to a
// file would differ from the one written on Linux.
namespace SaidaPadrao {

void EscreveBytesComoSao();

} // namespace SaidaPadrao
