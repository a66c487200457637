#pragma once

#include <cstddef>

namespace engine {

/// For the start of a process, before anything is allocated: pictures and the graphics driver take and free
/// megabytes in every frame. Left to itself, the allocator hands them back to the system at once, and each
/// page then costs a fault when it is needed again; or, once a block of many megabytes was freed, it keeps
/// such blocks from then on, and with them what lies free around them.
void keepFreedMemory();

/// Hands the memory that was freed back to the system, from every thread's arena; any thread may call it, and
/// it takes some milliseconds. The allocator keeps what a thread frees, and the pixels of a large picture,
/// tens of megabytes, would stay with the process long after the picture is gone.
void giveBackFreedMemory();

/// For a block that is about to be freed: gives the memory of the whole pages within it back to the system
/// now, a piece at a time, and leaves it reading as zeros. Any thread may call it. Freeing tens of megabytes
/// in one go holds the process's map of its memory for milliseconds, during which every thread that maps
/// memory waits, the UI thread and the driver's among them; emptied pages are given back holding the map
/// only for reading, and what is left to free then is bare.
void emptyPages(void* block, std::size_t bytes);

}  // namespace engine
