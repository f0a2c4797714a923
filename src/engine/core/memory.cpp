#include "engine/core/memory.h"

#include <malloc.h>

namespace engine {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
