#include "core/app/SaidaPadrao.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace SaidaPadrao {

void EscreveBytesComoSao()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace SaidaPadrao
