/*
 * Builds a name-ordered map of sprites from the atlas index on first lookup and hands out pointers
 * into it. A texture holds only a function that yields its picture, so looking up an atlas sprite
 * costs no image decoding. SVG drawings go another way: they are rasterized at once and kept in a
 * map of their own.
 */
#include "engine/render/sprite.h"

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

using Sprites = std::map<std::string, Sprite, std::less<>>;

/// An entry is [x, y, width, height, pixels per unit, the four borders].
Sprites ReadAtlas(const std::string& indexText) {
    const auto index = nlohmann::json::parse(indexText);
    const Vec2 atlasSize{index.at("width").get<float>(), index.at("height").get<float>()};
    // The resource is looked up inside the function, so a missing picture shows up when the
    // texture is read, not while the index is parsed.
    const Texture& texture = NewTexture([] { return ReadPng(RequireResource("Sprites/atlas")); });
    Sprites sprites;
    for (const auto& [name, entry] : index.at("sprites").items()) {
        const auto n = entry.get<std::array<float, 9>>();
        const Vec2 pixels{n[2], n[3]};
        // In a 1024 by 1024 atlas, an entry starting 512, 0, 128, 64, 2 gets a uv corner of (0.5,
        // 0), a uv size of (0.125, 0.0625) and a natural size of 64 by 32.
        sprites[name] = {name, &texture, Rect{Vec2{n[0], n[1]} / atlasSize, pixels / atlasSize},
                         pixels / n[4], Vec4{n[5], n[6], n[7], n[8]}};
    }
    return sprites;
}

const Sprites& Atlas() {
    static const Sprites atlas = [] {
        Sprites sprites;
        Guarded(nullptr, "reading the sprite atlas", [&] {
            // The map is assigned whole, so an entry that fails to parse leaves it empty, not half
            // filled.
            if (const auto index = FindResourceText("Sprites/index")) sprites = ReadAtlas(*index);
        });
        return sprites;
    }();
    return atlas;
}

Sprite WholeSprite(std::string name, Picture picture) {
    const Vec2 size = picture.size;
    return {std::move(name), &NewTexture([picture] { return picture; }), {Vec2{0}, Vec2{1}}, size};
}

}  // namespace

const Texture& NewTexture(std::function<Picture()> read) {
    static std::deque<Texture> textures;
    // A deque does not move its elements when it grows at the end, so earlier references stay
    // good. Ids start at 1.
    return textures.emplace_back(Texture{static_cast<int>(textures.size()) + 1, std::move(read)});
}

const Sprite* FindSprite(std::string_view name) {
    const auto found = Atlas().find(name);
    return found == Atlas().end() ? nullptr : &found->second;
}

const Sprite* LoadSprite(std::string_view name) {
    const Sprite* sprite = FindSprite(name);
    if (!sprite) ReportFailure("There is no sprite \"{}\"", name);
    return sprite;
}

std::vector<std::string> SpriteNames() {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : Atlas()) names.push_back(name);
    return names;
}

const Sprite& WhiteSprite() {
    static const Sprite white = [] {
        if (const Sprite* inAtlas = FindSprite("white")) return *inAtlas;
        Picture picture({1, 1});
        picture.At(0, 0).fill(255);
        return WholeSprite("white", picture);
    }();
    return white;
}

const Sprite* LoadSvgSprite(const std::filesystem::path& file, int height) {
    static Sprites loaded;
    // The height is part of the key: one file at heights 32 and 64 makes two sprites.
    const std::string key = fmt::format("{}@{}", file.string(), height);
    if (const auto found = loaded.find(key); found != loaded.end()) return &found->second;
    std::ostringstream svg;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file gives null
    // just as an unopened one does. Failures are not stored, and the next call tries again.
    if (!(svg << std::ifstream(file).rdbuf())) return nullptr;
    try {
        Sprite sprite = WholeSprite(file.stem(), RasterizeSvg(svg.str(), height));
        return &(loaded[key] = std::move(sprite));
    } catch (const std::runtime_error& error) {
        LogWarning("{}: {}", file.string(), error.what());
        return nullptr;
    }
}

}  // namespace engine
