#include "HeapComando.h"

namespace HeapComando {

// The C runtime of Windows allocates from the process heap, which has no setting of this
// kind: nothing to ask of it.
void Prepara() {}

} // namespace HeapComando
