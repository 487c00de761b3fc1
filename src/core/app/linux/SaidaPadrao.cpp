#include "core/app/SaidaPadrao.h"

namespace SaidaPadrao {

// The streams of a POSIX system have no text mode: they already write the bytes as they are.
void EscreveBytesComoSao() {}

} // namespace SaidaPadrao
