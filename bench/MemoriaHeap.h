#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

class TabelaTexto;

namespace MemoriaHeap {

// Bytes the process holds from the heap right now (small blocks and large mapped ones),
// as the C library counts them: what a load leaves behind shows as the difference.
//
// The C library keeps some freed small blocks of each size in a cache of the thread that
// freed them and counts them as held. A difference taken on a thread whose cache was full
// misses what the measured work took back out of it (some hundred kilobytes), and one that
// ends with the cache full counts freed blocks as kept: an exact figure is taken in a child
// started by SaidaDeFilhoSemCache.
qint64 EmUso();

// The text a grid holds: sizeof(QChar) × size() summed over every cell.
qint64 TextoDe(const TabelaTexto& tabela);

// Runs `programa` with `argumentos` in a child whose C library keeps no such cache, so
// that its EmUso() counts only blocks in use, and returns what the child wrote to its
// standard output; empty when it could not run or did not end with status 0 (and where
// the C library is not one with that cache).
std::string SaidaDeFilhoSemCache(const std::string& programa, const std::vector<std::string>& argumentos);

} // namespace MemoriaHeap
