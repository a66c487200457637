#include "engine/base/allocator.h"

#include <malloc.h>

namespace engine {

void giveBackFreedMemory() {
    malloc_trim(0);
}

}  // namespace engine
