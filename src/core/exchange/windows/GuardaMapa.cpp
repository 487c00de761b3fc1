#include "core/exchange/GuardaMapa.h"

// A page of a mapped view that cannot be read (a network share or a removable disk gone)
// raises an exception that only structured exception handling catches, which this compiler
// does not have; a handler outside the copy could not resume it safely. So nothing is
// mapped on Windows: the readers read the file in blocks, and a file cut short while read
// gives short reads, which they already turn into blanks.
namespace GuardaMapa {

bool Prepara()
{
    return false;
}

int Ocupa(const uchar*, qint64)
{
    return -1;
}

void Libera(int) {}

bool Copia(int, const uchar*, const MapaArquivo::Trecho*, qsizetype)
{
    return false;
}

bool Perdeu(int)
{
    return false;
}

} // namespace GuardaMapa
