/*
 * Opens a window with an OpenGL ES context, pumps its events and swaps its buffers. The
 * constructor depends on its order: the video subsystem with its hints, a hidden window, the
 * context, a correction of the size, and only then the showing. Afterwards `Poll` keeps `Screen`
 * at the drawable's size and passes translated events to the input queue. Windows and the mouse
 * are measured in points, the drawable in pixels, and `PixelsPerPoint` leads from one to the
 * other.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/sdl_input.h"

namespace engine {
namespace {

constexpr Vec2i Shape{9, 16};
constexpr Vec2i SizeForUnknownDisplay{540, 960};
/// The window manager adds its frame only once the window is shown, so its height is a guess.
constexpr int TitleBarHeight = 48;

/// SDL's video subsystem, running on a real display.
class Video {
public:
    Video() {
        // SDL reads this while it starts, so it is set first. It leaves SIGINT and SIGTERM to the
        // handlers of `CatchQuitSignals`.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Looking for Wayland where there is none prints an error of its own.
        if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) RefuseToRunUnseen();

        // With no display, SDL silently picks a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            // A constructor that throws runs no destructor, so the subsystem is shut down by hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            RefuseToRunUnseen();
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

private:
    [[noreturn]] static void RefuseToRunUnseen() {
        throw NoDisplayError(
            "There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
    }
};

Vec2i LargestPortraitSize() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return SizeForUnknownDisplay;
    // Whole multiples of 9x16 keep the ratio exact. A usable area of 1920x1040 gives min(1920 / 9,
    // 992 / 16) = 62, so 558x992.
    return Shape * std::max(1, std::min(room.w / Shape.x, (room.h - TitleBarHeight) / Shape.y));
}

Vec2i PixelsOf(SDL_Window* window) {
    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

/// Above 1 on a dense display, where windows and the mouse are measured in larger points.
Vec2 PixelsPerPoint(SDL_Window* window) {
    Vec2i points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    return Vec2(glm::max(PixelsOf(window), 1)) / Vec2(glm::max(points, 1));
}

SDL_Window* OpenHidden(const std::string& title, Vec2i points) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    return SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

bool GoesToBackground(const SDL_Event& event) {
    // `SDL_Event` is a union, so `event.window` may be read only for a window event.
    if (event.type != SDL_WINDOWEVENT) return event.type == SDL_APP_WILLENTERBACKGROUND;
    return event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
           event.window.event == SDL_WINDOWEVENT_HIDDEN;
}

}  // namespace

// Members are destroyed in reverse order: the context, the window, then the subsystem that both
// need.
struct Window::Parts {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const std::string& title, std::optional<Vec2i> pixels)
    : parts(std::make_unique<Parts>()) {
    parts->window.reset(OpenHidden(title, pixels ? *pixels : LargestPortraitSize()));
    SDL_Window* const window = parts->window.get();
    if (window) parts->context.reset(SDL_GL_CreateContext(window));
    // Without a window the context stays null too, so one check covers both failures.
    if (!parts->context) {
        throw std::runtime_error(
            fmt::format("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError()));
    }
    // Until here the wanted pixels were taken as points. At 2 pixels per point, 1080x1920 opens a
    // drawable of 2160x3840, and the window is then set to 540x960 points. Rounding up favours a
    // pixel too many over one too few.
    if (pixels && *pixels != PixelsOf(window)) {
        const Vec2i points = glm::ceil(Vec2(*pixels) / PixelsPerPoint(window));
        SDL_SetWindowSize(window, points.x, points.y);
    }
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window);
    SDL_StartTextInput();
    Screen::Resize(PixelsOf(window));
    LogInfo("Opened a window of {}x{} on {}", Screen::WindowPixels().x, Screen::WindowPixels().y,
            SDL_GetCurrentVideoDriver());
}

// Defined where `Parts` is complete, as deleting it requires.
Window::~Window() = default;

WindowNews Window::Poll(InputQueue& input) {
    SDL_Window* const window = parts->window.get();
    WindowNews news;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // A window event may bring a new size or density, and pointer events later in the queue
        // are converted with it.
        if (event.type == SDL_WINDOWEVENT) Screen::Resize(PixelsOf(window));
        news.closed |= event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING;
        news.wentToBackground |= GoesToBackground(event);
        if (auto action = TranslateInput(event, PixelsPerPoint(window))) {
            input.Push(std::move(*action));
        }
    }
    return news;
}

bool Window::IsVisible() const {
    return !(SDL_GetWindowFlags(parts->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Present() {
    SDL_GL_SwapWindow(parts->window.get());
}

}  // namespace engine
