#include "engine/draw/backend/gpu.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/draw/display.h"

namespace Engine {

namespace {

/// Under the address sanitizer, keeps every library loaded so far in memory until the process ends. The OpenGL driver
/// is otherwise unloaded when the window closes, and the leak check at exit could no longer tell its allocations from
/// the game's: they would be reported against an unknown module that no suppression can name.
void KeepLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

Gpu::Gpu() {
    // The main loop handles signals itself, and a test must still die of them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A click that brings the window to the front is a tap like any other: the player sees the button and means it.
    // Left to itself the library drops a press that comes within moments of the window taking the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A later window of the process, such as the one that tells why the game stopped, goes to the same screen: left
    // to choose again, the library may pass over the screen that served the first.
    static std::string chosenDriver;
    if (!chosenDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, chosenDriver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no screen to open a window on: ") + SDL_GetError());
    }
    chosenDriver = SDL_GetCurrentVideoDriver();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Pixels size(Display::Size());
    _window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    const SDL_GLContext context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!context) {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("The game needs OpenGL ES 3, which this system does not offer: " + reason);
    }
    _context.reset(context, SDL_GL_DeleteContext);
    KeepLoadedLibraries();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

void Gpu::Close() {
    _context.reset();
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Engine
