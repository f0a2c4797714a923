/*
 * Turns game names and numbers into sprites. Most lookups build a name and ask the common atlas;
 * `GetSprite` tries the saved sprites first, and flags come from a drawn sprite or an installed
 * vector file. `RegisterInstance` reads the icon names and indexes the textures and font
 * materials, so those indexes are ready only after registration.
 */
#include "foundation/sprites/sprite_resource_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/storage/resources.h"

namespace game {
namespace {

using engine::Sprite;
using engine::ToLower;

constexpr int FlagHeight = 72;

// Expects lower case. The code becomes part of a resource path, so anything but two plain letters
// is turned away.
bool IsCountryCode(std::string_view code) {
    return code.size() == 2 &&
           std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
}

// A missing text gives an empty list silently; broken JSON, or an entry that is not a string, is
// reported and gives an empty list as well.
std::vector<std::string> ReadIconNames() {
    const auto text = engine::FindResourceText("Text/icon");
    if (!text) return {};
    try {
        return nlohmann::json::parse(*text).get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        engine::ReportFailure("Text/icon is not a list of names: {}", error.what());
        return {};
    }
}

}  // namespace

const Sprite* SpriteResourceManager::GetSpriteAtlasCommon(std::string_view name) const {
    return spriteAtlasCommon.GetSprite(name);
}

const Sprite* SpriteResourceManager::GetIconCommon(std::string_view name) const {
    return name.empty() ? nullptr : spriteAtlasCommon.GetSprite(name);
}

const Sprite* SpriteResourceManager::GetSprite(std::string_view name) const {
    // `SaveCacheSprite` lowers its keys in the same way, so case does not matter for saved
    // sprites. The atlas is asked for the lowered name too.
    const std::string key = ToLower(name);
    const auto cached = caches.find(key);
    return cached != caches.end() ? cached->second : spriteAtlasCommon.GetSprite(key);
}

const Sprite* SpriteResourceManager::GetRankSprite(int rank) const {
    return spriteAtlasCommon.GetSprite(fmt::format("Icon_ImageIcon_Medal_{0}", rank));
}

const Sprite* SpriteResourceManager::GetFlagSprite(std::string_view country) const {
    // For example, "VN" becomes "vn", which looks for the sprite "flag_vn" and then for the file
    // "Flags/vn".
    const std::string code = ToLower(country);
    if (!IsCountryCode(code)) return nullptr;
    // A drawing of our own in the atlas goes before the installed one.
    if (const Sprite* drawn = engine::FindSprite("flag_" + code)) return drawn;
    const auto file = engine::FindResource("Flags/" + code);
    return file ? engine::LoadSvgSprite(*file, FlagHeight) : nullptr;
}

const Sprite* SpriteResourceManager::GetRewardsIcon(std::string_view itemId) const {
    return spriteAtlasCommon.GetSprite(fmt::format("icon_reward_{}", itemId));
}

const Sprite* SpriteResourceManager::GetIconSkillTree(std::string_view type) const {
    return spriteAtlasCommon.GetSprite(fmt::format("icon_skilltree_{}", type));
}

const Sprite* SpriteResourceManager::GetAvatarSprite(std::string_view name) const {
    return spriteAtlasCommon.GetSprite(ToLower(name));
}

const Sprite* SpriteResourceManager::GetDecoSprite(int deco) const {
    // 2 is blue and 1 is green; any other number, 0 and negatives included, gives white.
    if (deco == 2) return spriteAtlasCommon.GetSprite("blue_deco_upgradegear");
    return spriteAtlasCommon.GetSprite(deco == 1 ? "green_deco_upgradegear"
                                                 : "white_deco_upgradegear");
}

void SpriteResourceManager::SaveCacheSprite(const Sprite& sprite) {
    // The first sprite saved under a name stays. Only its address is kept, so the sprite must
    // outlive its use here.
    caches.emplace(ToLower(sprite.name), &sprite);
}

engine::Material SpriteResourceManager::Grayscale() {
    engine::Material material;
    material.name = "Grayscale";
    material.shading = engine::Shading::Grayscale;
    return material;
}

const Sprite* SpriteResourceManager::MissingPortrait() const {
    engine::LogError("GetHeroSprite null config ne");
    return spriteAtlasCommon.GetSprite("bg_common");
}

void SpriteResourceManager::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    // Names that are already set are kept, and the file is not read.
    if (listSpritesName.empty()) listSpritesName = ReadIconNames();
    IndexTextures();
    IndexFontMaterials();
}

void SpriteResourceManager::IndexTextures() {
    cachesTex.clear();
    for (const Sprite* texture : textures) {
        // Keys are lowered, so "Gun" and "gun" collide: the first stays and the second is only
        // logged. Empty entries are skipped.
        if (texture && !cachesTex.emplace(ToLower(texture->name), texture).second) {
            engine::LogWarning("Trung Tex Roi!! {}", texture->name);
        }
    }
}

void SpriteResourceManager::IndexFontMaterials() {
    for (const auto& material : fontMats) {
        // Keyed by the exact name, unlike the textures. The index is not cleared first, so
        // materials from an earlier run stay and are logged as already cached.
        if (material && !cachedfontMats.emplace(material->name, material).second) {
            engine::LogInfo("Already cached this font mat!!!");
        }
    }
}

}  // namespace game
