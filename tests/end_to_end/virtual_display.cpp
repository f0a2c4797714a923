/*
 * Runs a private Xvfb server and works a program's window on it, mostly through short xdotool
 * runs, with Xlib for the close request and the pixels. The constructor finds the display's name,
 * which `ProgramEnvironment` hands to the program under test and to xdotool alike. `Attach` must
 * come after that program has started and before the other calls, since they all act on the window
 * id that it stores.
 */
#include "end_to_end/virtual_display.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include "engine/core/text.h"

namespace test {

using engine::Vec2i;
using std::to_string;

// `-displayfd 1` makes the server write its number to standard output, where the wait looks for
// the closing newline so as not to read half a number. `-noreset` keeps the server's state when
// its last client leaves, which matters because each xdotool run connects and leaves again.
VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
              fmt::format("{}x{}x24", Size.x, Size.y)}) {
    // The server picks a free number, and prints it once it is ready.
    if (!Eventually([&] { return server.Output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + server.Errors());
    }
    // An output of "99\n" becomes the name ":99".
    name = fmt::format(":{}", engine::Trim(server.Output()));
}

Environment VirtualDisplay::ProgramEnvironment() const {
    return {{"DISPLAY", name},
            {"WAYLAND_DISPLAY", ""},
            {"XMODIFIERS", ""},
            {"SDL_VIDEODRIVER", "x11"},
            {"SDL_AUDIODRIVER", "dummy"}};
}

void VirtualDisplay::Attach(const std::string& title) {
    // The title is a pattern, and the whole trimmed output is kept as the id, so it has to match
    // one visible window only.
    window = engine::Trim(Xdotool({"search", "--sync", "--onlyvisible", "--name", title}));
    Xdotool({"windowfocus", "--sync", window});
}

Vec2i VirtualDisplay::WindowSize() {
    const std::string geometry = Xdotool({"getwindowgeometry", "--shell", window});
    const auto read = [&](const std::string& key) {
        // `stoi` stops at the end of the line, so "WIDTH=800" gives 800 whatever follows.
        return std::stoi(geometry.substr(geometry.find(key) + key.size()));
    };
    return {read("WIDTH="), read("HEIGHT=")};
}

void VirtualDisplay::Resize(Vec2i size) {
    // From the corner, a window of up to `Size` fits on the screen whole.
    Xdotool({"windowmove", window, "0", "0"});
    Xdotool({"windowsize", "--sync", window, to_string(size.x), to_string(size.y)});
}

// xdotool can only destroy a window, which is not the request that a close button makes.
void VirtualDisplay::Close() {
    Display* const display = XOpenDisplay(name.c_str());
    if (!display) throw std::runtime_error("Cannot connect to the display " + name);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Closing the connection also flushes it; until then the event may still wait in Xlib's
    // buffer.
    XCloseDisplay(display);
}

void VirtualDisplay::Click(Vec2i at) {
    MoveTo(at);
    Xdotool({"click", "1"});
}

void VirtualDisplay::Drag(Vec2i from, Vec2i to) {
    constexpr int Strides = 4;
    MoveTo(from);
    Xdotool({"mousedown", "1"});
    // The strides give the program motion events while the button is down. Multiplying before
    // dividing makes the last one land exactly on `to`: a distance of 10 goes 2, 5, 7, 10.
    for (int i = 1; i <= Strides; ++i) MoveTo(from + (to - from) * i / Strides);
    Xdotool({"mouseup", "1"});
}

void VirtualDisplay::Scroll(Vec2i at, int notches) {
    MoveTo(at);
    // X reports the wheel as buttons, 4 for up and 5 for down, so -3 notches are three clicks of
    // button 5.
    Xdotool({"click", "--repeat", to_string(std::abs(notches)), notches > 0 ? "4" : "5"});
}

void VirtualDisplay::Type(const std::string& text) {
    // The "--" ends the options, so text that begins with a dash is typed as well.
    Xdotool({"type", "--", text});
}

void VirtualDisplay::Press(const std::string& key) {
    Xdotool({"key", key});
}

engine::Picture VirtualDisplay::Capture() {
    Display* const display = XOpenDisplay(name.c_str());
    if (!display) throw std::runtime_error("Cannot connect to the display " + name);
    const Vec2i size = WindowSize();
    // X refuses an area that reaches beyond the screen, so the window must lie on it whole.
    XImage* const image =
        XGetImage(display, std::stoul(window), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
    if (!image) {
        XCloseDisplay(display);
        throw std::runtime_error("Cannot read the window's pixels");
    }
    engine::Picture picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The shifts rely on the server's 24-bit depth with eight bits a channel, red on top:
            // 0x336699 becomes 51, 102, 153. Alpha is set to opaque.
            picture.At(x, y) = {static_cast<std::uint8_t>((pixel & image->red_mask) >> 16),
                                static_cast<std::uint8_t>((pixel & image->green_mask) >> 8),
                                static_cast<std::uint8_t>(pixel & image->blue_mask), 255};
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return picture;
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    const Outcome outcome = RunToEnd(arguments, {}, ProgramEnvironment());
    if (outcome.status == 0) return outcome.output;
    throw std::runtime_error(
        fmt::format("{} failed: {}", fmt::join(arguments, " "), outcome.errors));
}

void VirtualDisplay::MoveTo(Vec2i at) {
    Xdotool({"mousemove", "--window", window, to_string(at.x), to_string(at.y)});
}

}  // namespace test
