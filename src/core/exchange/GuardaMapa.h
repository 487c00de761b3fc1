#pragma once

#include "core/exchange/MapaArquivo.h"

#include <QtGlobal>

// The system's side of MapaArquivo: a copy out of mapped memory that survives a page lost
// under it. Each platform has its file; where the system gives no way to catch the fault,
// Prepara() answers false and nothing is mapped.
namespace GuardaMapa {

// Whether copies out of maps can be guarded here; set up once, on the first call.
bool Prepara();
// A place in the guard's table for the map at `dados`; -1 when every place is taken.
int Ocupa(const uchar* dados, qint64 tamanho);
void Libera(int vaga);
// The stretches copied out of the map of `vaga`; false when a page was lost during the copy.
bool Copia(int vaga, const uchar* dados, const MapaArquivo::Trecho* trechos, qsizetype quantos);
// Whether a copy out of the map of `vaga` lost a page since it took the place.
bool Perdeu(int vaga);

} // namespace GuardaMapa
