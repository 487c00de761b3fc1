#pragma once

#include <QtGlobal>

class TabelaTexto;

namespace MemoriaHeap {

// Bytes the process holds from the heap right now (small blocks and large mapped ones),
// as the C library counts them: what a load leaves behind shows as the difference.
qint64 EmUso();

// The text a grid holds: sizeof(QChar) × size() summed over every cell.
qint64 TextoDe(const TabelaTexto& tabela);

} // namespace MemoriaHeap
