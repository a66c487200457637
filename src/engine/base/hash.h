#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A fast hash that is the same in every run, so it may name files. It is no defence against forgery.
std::uint64_t hash64(std::string_view bytes);

}  // namespace engine
