#include "engine/base/allocator.h"

#include <malloc.h>

namespace engine {

void giveBackFreedMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator takes over the library's, whose arenas are then never made.
    malloc_trim(0);
#endif
}

}  // namespace engine
