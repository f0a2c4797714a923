#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

/// A picture that sprites are cut from. It is only read when something is first drawn with it.
struct Texture {
    /// Never used again by another texture.
    int id = 0;
    std::function<Picture()> read;
};

/// A named part of a texture. Sprites last as long as the process, so a plain pointer holds one.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    /// In fractions of the texture, from its top left corner.
    Rect uv;
    /// Its natural size in screen units.
    Vec2 size{0};
    /// The edges that do not stretch, in screen units: left, bottom, right, top.
    Vec4 border{0};
};

/// A texture of its own, which lasts as long as the process; `read` runs when it is first drawn.
const Texture& NewTexture(std::function<Picture()> read);

/// A sprite of the atlas by its exact name; null when there is none.
const Sprite* FindSprite(std::string_view name);
/// The same, but a missing sprite is reported as a failure.
const Sprite* LoadSprite(std::string_view name);
/// Sorted.
std::vector<std::string> SpriteNames();
/// A plain white part of the atlas, for what has no sprite.
const Sprite& WhiteSprite();
/// A drawing outside the atlas, `height` units high, made on demand; null when it cannot be read.
const Sprite* LoadSvgSprite(const std::filesystem::path& file, int height);

}  // namespace engine
