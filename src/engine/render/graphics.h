#pragma once

#include <memory>

#include "engine/render/picture.h"

namespace engine {

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the open scene with OpenGL ES 3.0. It only reads the scene, so the game runs the same
/// without it. It needs a current context for as long as it lives.
class Graphics {
public:
    /// Throws `std::runtime_error` when the context cannot do what the game needs.
    Graphics();
    ~Graphics();

    /// Draws every camera and canvas into the window, at the size last given to `Screen::Resize`.
    /// With a `HeadlessContext` it draws out of sight, and returns when the picture is done.
    void Draw();
    /// Draws the same into a picture. With `transparent`, what nothing covers stays see-through.
    Picture Capture(bool transparent = false);
    /// Of the last picture.
    DrawStatistics Statistics() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// A current OpenGL ES context that needs no display, for the tools and the tests.
class HeadlessContext {
public:
    /// Throws `std::runtime_error` when there is none to be had.
    HeadlessContext();
    ~HeadlessContext();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
