/*
 * Opens an SDL window with an OpenGL ES context and turns its events into calls on InputFeed,
 * Screen and Application. A pump resizes Screen before it dispatches events, because mouse and
 * finger positions are scaled by Screen::Size(). SDL counts y downward from the top and the feed
 * is given y counted upward from the bottom, so both kinds of position are flipped on the way.
 * Video, window and context are built in that order and destroyed in reverse, so SDL itself shuts
 * down last.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// The height is limited by the desktop less a title bar, and by the height at which a 9:20 shape
// fills the desktop's width. Usable bounds of 1920x1040 give min(976, 4266) = 976, hence a window
// of 439x976.
Vec2i LargestPhoneShape() {
    constexpr int kTitleBar = 64;
    SDL_Rect desktop{0, 0, 1280, 960};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min(desktop.h - kTitleBar, desktop.w * 20 / 9);
    return {height * 9 / 20, height};
}

SDL_Window* OpenWindow(const Display::Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Vec2i size = options.size ? *options.size : LargestPhoneShape();
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Printable keys have their character as keycode, so codes 1 to 127 convert directly: SDLK_a is 97
// and becomes Key{97}. Left and right modifiers merge into one key. A code with no counterpart
// yields no value, and Dispatch then drops the event.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        default: return code > 0 && code < 128 ? std::optional(Key{code}) : std::nullopt;
    }
}

// Side buttons count as Middle too, since only left and right are told apart.
MouseButton ButtonOf(Uint8 button) {
    return button == SDL_BUTTON_LEFT    ? MouseButton::Left
           : button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                        : MouseButton::Middle;
}

void FeedFinger(const SDL_TouchFingerEvent& finger) {
    // SDL's finger ids are 64 bits wide; the low 16 bits fit an int and stay the same from a
    // finger's down to its up.
    const auto id = static_cast<int>(finger.fingerId & 0xFFFF);
    // Finger coordinates already run from 0 to 1, so no window size is needed: (0.25, 0.1) on a
    // 400x800 screen becomes (100, 720).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Screen::Size();
    if (finger.type == SDL_FINGERDOWN) InputFeed::FingerDown(id, position);
    if (finger.type == SDL_FINGERMOTION) InputFeed::FingerMove(id, position);
    if (finger.type == SDL_FINGERUP) InputFeed::FingerUp(id);
}

void Dispatch(const SDL_Event& event, Vec2 windowSize) {
    // Mouse coordinates are in window units, which may differ from pixels, so they become
    // fractions first. In a 400x800 window over an 800x1600 screen, (100, 200) turns into (0.25,
    // 0.75) and then (200, 1200).
    const auto toScreen = [&](int x, int y) { return (Vec2(0, 1) + Vec2(x, -y) / windowSize) * Screen::Size(); };
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_MOUSEMOTION: InputFeed::MouseMove(toScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes in first, so that the button changes where the event happened even
            // if no motion event came before it.
            InputFeed::MouseMove(toScreen(event.button.x, event.button.y));
            InputFeed::MouseButtonChange(ButtonOf(event.button.button), event.button.state == SDL_PRESSED);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) InputFeed::KeyChange(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A finger lifted while another window has the focus may never be reported here,
                // so open touches end now, before the application hears of the loss.
                InputFeed::CancelFingers();
                Application::SetFocused(false);
            }
            break;
        default: break;
    }
}

} // namespace

Display::Video::Video(bool offscreen) {
    // Override priority wins over a driver named in the environment. The hints in this constructor
    // come before the video start, which reads the driver choice.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would also make mouse events out of touches, and one finger would be fed
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(std::string("There is no display: ") + SDL_GetError());

    // With no desktop SDL falls back to drawing nowhere, which would look like a hang.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // The destructor does not run for a constructor that throws, so SDL is shut down by hand.
        SDL_Quit();
        throw DisplayError("There is no display to open a window on");
    }
}

Display::Video::~Video() {
    SDL_Quit();
}

Display::Display(const Options& options)
    : _video(options.offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A failed window leaves the context null as well, so this one test covers both. The members
    // built so far are still destroyed when it throws.
    if (!_context) throw DisplayError(std::string("Cannot open an OpenGL ES 3.0 window: ") + SDL_GetError());
}

Display::~Display() = default;

Vec2i Display::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

// Events are gathered before the sizes are read, so a resize that has just arrived already counts
// for the positions dispatched below.
void Display::PumpEvents() {
    SDL_PumpEvents();
    Screen::Resize(PixelSize());
    Vec2i windowSize;
    SDL_GetWindowSize(_window.get(), &windowSize.x, &windowSize.y);
    // The lower bound of 1 keeps the conversion in Dispatch from dividing by zero.
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, glm::max(windowSize, 1));
}

void Display::Present() {
    // The interval goes to SDL only when it changes. The member starts at -1, so a first count of
    // 0 or 1 is still applied.
    if (_swapInterval != Application::VSyncCount()) SDL_GL_SetSwapInterval(_swapInterval = Application::VSyncCount());
    SDL_GL_SwapWindow(_window.get());
}

} // namespace engine
