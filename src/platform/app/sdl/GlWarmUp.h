// Loads the window's OpenGL libraries on a worker thread while the game builds its scene.
#pragma once

namespace engine {

class GlWarmUp {
public:
    // Opens a connection of its own to the X display, asks for its OpenGL extensions (which
    // loads and relocates the GL vendor library and its driver, LLVM and all, some hundred
    // milliseconds with a software driver) and closes it again, keeping those libraries
    // loaded so that the window's own OpenGL set-up finds them ready. Does nothing without an
    // X display, or when the libraries are missing; the window then loads them as before.
    // Also keeps a software GL to eight rasterizer threads unless LP_NUM_THREADS says otherwise.
    // Call first thing in main, before any other thread or X call.
    static void Start();
    // Waits for the worker, so that the window's own OpenGL set-up runs alone (the window calls
    // it once SDL's video is up).
    static void Finish();
};

}  // namespace engine
