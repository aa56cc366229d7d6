#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// The machine cannot give us a window or an OpenGL ES 3.0 context.
struct DisplayError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The window and its GL context. It must outlive the Runtime that draws into it.
class Display {
public:
    struct Options {
        std::string title;
        /// Left out, the largest phone-shaped window that fits the desktop.
        std::optional<Vec2i> size;
        /// A real context with nothing on any screen, for tests.
        bool offscreen = false;
    };

    explicit Display(const Options& options);
    Display(const Display&) = delete;
    ~Display();

    Vec2i PixelSize() const;
    /// Hands the window's events to InputFeed, Screen and Application.
    void PumpEvents();
    void Present();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    int _swapInterval = -1;
};

} // namespace engine
