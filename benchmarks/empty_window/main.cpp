// Opens a window like the application's, presents one empty frame, and prints when that was.

#include <cstdlib>

#include <GLES2/gl2.h>

#include "engine/graphics/window.h"
#include "figures.h"

int main() {
    engine::Window::options().surface = {
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 16, .stencil = 8};
    const std::unique_ptr<engine::Window> window = engine::Window::open("Empty");
    if (!window) {
        return EXIT_FAILURE;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    window->present();
    bench::printFigure("first_frame_at", bench::secondsOn(CLOCK_REALTIME));
}
