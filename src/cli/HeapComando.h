#pragma once

// How the heap of a mero-lct run grows. A command lives a moment and builds its rows on
// several threads at once: see each system's file for what that asks of the allocator.
namespace HeapComando {

// Call first in main, before any thread starts.
void Prepara();

} // namespace HeapComando
