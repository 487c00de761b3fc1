#pragma once

#include <QString>
#include <cstdio>

// Standard output and standard error carry exactly the bytes written, on every system: the
// C runtime of Windows would write each "\n" as "\r\n", and an `info --json` piped to a
// file would differ from the one written on Linux.
namespace SaidaPadrao {

void EscreveBytesComoSao();

// Windows gives a window program (mero.exe) no console: started from one, with its output
// not sent elsewhere, it writes to the console of the program that started it. Elsewhere
// the streams are already where they were started.
void UsaConsoleDeQuemChamou();

// The text on that stream: its UTF-8 bytes, or, on a Windows console, its characters as the
// console shows them whatever the console's code page.
void EscreveTexto(std::FILE* destino, const QString& texto);

} // namespace SaidaPadrao
