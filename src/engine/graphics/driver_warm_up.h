#pragma once

namespace engine {

/// Mesa's software driver builds machine code for a kind of drawing the first time it sees it, which takes
/// it 10 to 30 ms on the thread that draws. A kind is the program with its blending, the format of the
/// target and, for a texture, whether each of its sides is a power of two; so the first picture of a new
/// kind would hold up the frame that it comes into. The cache on disk that the driver keeps of that code
/// misses at random, also on later starts. So every kind that a picture is drawn with (opaque or not, of
/// either kind of side, into the window's frame buffer or into a texture) is drawn once, a pixel, where no
/// frame shows it.
///
/// Once a process, with the window's context current, before the first frame: the renderer's programs,
/// which the code belongs to, are made once too.
void warmUpPictureDrawing();

}  // namespace engine
