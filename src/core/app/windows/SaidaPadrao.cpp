#include "core/app/SaidaPadrao.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace {

// A stream the process was given (a file, a pipe, a console): one sent to a file by the
// person stays there.
bool TemDestino(DWORD qual)
{
    const HANDLE destino = GetStdHandle(qual);
    return destino != nullptr && destino != INVALID_HANDLE_VALUE && GetFileType(destino) != FILE_TYPE_UNKNOWN;
}

} // namespace

namespace SaidaPadrao {

void EscreveBytesComoSao()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void UsaConsoleDeQuemChamou()
{
    const bool saida = TemDestino(STD_OUTPUT_HANDLE);
    const bool erro = TemDestino(STD_ERROR_HANDLE);
    if (saida && erro) return;
    // Started by a double click or from the Start menu there is no console to join.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::FILE* reaberto = nullptr;
    if (!saida) freopen_s(&reaberto, "CONOUT$", "w", stdout);
    if (!erro) freopen_s(&reaberto, "CONOUT$", "w", stderr);
}

void EscreveTexto(std::FILE* destino, const QString& texto)
{
    const intptr_t descritor = _get_osfhandle(_fileno(destino));
    const auto saida = reinterpret_cast<HANDLE>(descritor);
    DWORD modo = 0;
    if (descritor != -1 && GetConsoleMode(saida, &modo)) {
        // A console takes characters: UTF-8 bytes would show in its code page (850 in
        // Brazil) as other letters.
        std::fflush(destino);
        DWORD escritos = 0;
        WriteConsoleW(saida, texto.utf16(), DWORD(texto.size()), &escritos, nullptr);
        return;
    }
    std::fputs(texto.toUtf8().constData(), destino);
    std::fflush(destino);
}

} // namespace SaidaPadrao
