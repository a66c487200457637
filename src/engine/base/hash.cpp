/*
 * Computes the 64-bit XXH3 hash of a byte range, unseeded.
 */
#include "engine/base/hash.h"

#include <xxhash.h>

namespace engine {

std::uint64_t hash64(std::string_view bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

}  // namespace engine
