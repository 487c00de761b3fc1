#include "HeapComando.h"

#include <malloc.h>

namespace HeapComando {

// The loading's threads each fill a heap of their own, which glibc makes writable a page
// at a time as it grows: one mprotect for every 4 KB, and each of them takes the lock of
// the address space that the other threads' page faults wait on. Asked for 64 MB of slack
// (the largest heap a thread's arena may have), glibc makes a new heap writable at once
// and moves the main heap's end in steps of that size. That is address space only: a page
// costs memory when it is first written, as before.
void Prepara()
{
    constexpr int Folga = 64 << 20;
    mallopt(M_TOP_PAD, Folga);
}

} // namespace HeapComando
