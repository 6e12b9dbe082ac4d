#pragma once

#include <memory>

struct SDL_Window;

namespace Engine {

/// The run's window and OpenGL context, made by the first `PerRun<Gpu>()`. The window starts hidden.
class Gpu {
public:
    /// Throws when there is no screen or no OpenGL ES 3.
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu() { Close(); }

    SDL_Window* Window() const { return _window; }
    /// Expires with the context, which takes all its textures and programs with it.
    std::weak_ptr<void> Lifetime() const { return _context; }

private:
    void Close();

    SDL_Window* _window = nullptr;
    std::shared_ptr<void> _context;
};

}  // namespace Engine
