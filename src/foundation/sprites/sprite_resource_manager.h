#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// The common atlas of the screens' sprites, which the engine loads once for the process.
struct SpriteAtlas {
    /// Null when it has none of that name, which counts as a failure.
    const engine::Sprite* GetSprite(std::string_view name) const {
        return engine::LoadSprite(name);
    }
};

/// Turns the game's identifiers into sprites of the common atlas, and holds the materials that grey
/// a picture out. A name that the atlas lacks gives null and counts as a failure.
class SpriteResourceManager : public ManualSingletonMono<SpriteResourceManager> {
public:
    /// Also read directly, by names of the reader's own.
    SpriteAtlas spriteAtlasCommon;
    std::shared_ptr<engine::Material> UIGrayScale = std::make_shared<engine::Material>(Grayscale());
    engine::Material SpriteRendererGrayscale = Grayscale();
    /// Indexed by name when the service is created.
    std::vector<const engine::Sprite*> textures;
    std::vector<std::shared_ptr<engine::Material>> fontMats;

    /// The names in the resource "Text/icon".
    static inline std::vector<std::string> listSpritesName;

    const engine::Sprite* GetSpriteAtlasCommon(std::string_view name) const;
    /// An empty name gives null, and is no failure.
    const engine::Sprite* GetIconCommon(std::string_view name) const;
    /// By the name in lower case.
    const engine::Sprite* GetSprite(std::string_view name) const;
    const engine::Sprite* GetRankSprite(int rank) const;
    /// By the two-letter code in any letter case. The code may come from outside: one that names no
    /// country gives null, and is no failure.
    const engine::Sprite* GetFlagSprite(std::string_view country) const;
    const engine::Sprite* GetRewardsIcon(std::string_view itemId) const;
    const engine::Sprite* GetIconSkillTree(std::string_view type) const;

    /// The portrait of a turret's or a zombie's table row; a plain background when there is no row.
    template <class Record>
    const engine::Sprite* GetHeroSprite(const Record* record) const {
        return record ? GetAvatarSprite(record->avatar) : MissingPortrait();
    }

    const engine::Sprite* GetAvatarSprite(std::string_view name) const;
    const engine::Sprite* GetDecoSprite(int deco) const;
    /// `GetSprite` finds it from now on, ahead of the atlas. The first of a name stays.
    void SaveCacheSprite(const engine::Sprite& sprite);

private:
    static engine::Material Grayscale();
    const engine::Sprite* MissingPortrait() const;

    void RegisterInstance() override;
    void IndexTextures();
    void IndexFontMaterials();

    std::map<std::string, const engine::Sprite*> caches;
    std::map<std::string, const engine::Sprite*> cachesTex;
    std::map<std::string, std::shared_ptr<engine::Material>> cachedfontMats;
    /// Nothing fills or reads it yet.
    std::map<std::string, const engine::Sprite*> spriteDownloadDrive;
};

}  // namespace game
