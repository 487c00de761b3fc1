#include "MemoriaHeap.h"

#include "core/common/TabelaTexto.h"

#include <malloc.h>

namespace MemoriaHeap {

qint64 EmUso()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks) + qint64(m.hblkhd);
#else
    return -1;
#endif
}

qint64 TextoDe(const TabelaTexto& tabela)
{
    qint64 total = 0;
    for (int l = 0; l < tabela.Linhas(); ++l)
        for (int c = 0; c < tabela.Colunas(); ++c) total += qint64(sizeof(QChar)) * tabela.Texto(l, c).size();
    return total;
}

} // namespace MemoriaHeap
