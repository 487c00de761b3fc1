#include "core/app/SaidaPadrao.h"

namespace SaidaPadrao {

// The streams of a POSIX system have no text mode: they already write the bytes as they are.
void EscreveBytesComoSao() {}

void UsaConsoleDeQuemChamou() {}

void EscreveTexto(std::FILE* destino, const QString& texto)
{
    std::fputs(texto.toUtf8().constData(), destino);
    std::fflush(destino);
}

} // namespace SaidaPadrao
