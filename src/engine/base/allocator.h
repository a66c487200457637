#pragma once

namespace engine {

/// Hands the memory that was freed back to the system, from every thread's arena; any thread may call it, and
/// it takes some milliseconds. The allocator keeps what a thread frees, and the pixels of a large picture,
/// tens of megabytes, would stay with the process long after the picture is gone.
void giveBackFreedMemory();

}  // namespace engine
