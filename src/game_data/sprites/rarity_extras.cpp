/*
 * Turns a rarity into its name, colours and sprites, all by way of one table that `LookOf` reads.
 * Each rarity has two colour codes, which differ for `Immortal` and `Ultimate`, so a label
 * coloured by `LoadTextRarity` does not match the rich text of `GetRarityLabel` for those two.
 */
#include "game_data/sprites/rarity_extras.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace game {
namespace {

struct Look {
    std::string_view name;
    // For `GetColorByRarity` and `LoadTextRarity`; `tierHex` serves the rich text and
    // `HeroTierColor`.
    std::string_view hex;
    std::string_view tierHex;
};

const Look& LookOf(ItemRarity rarity) {
    // The rows are picked by the number of the rarity, so they must stay in the order of
    // `ItemRarity`.
    static constexpr std::array<Look, 6> looks{{
        {"Common", GameColorUtils::CommonHex, "#eeeeee"},
        {"Rare", GameColorUtils::RareHex, "#80b6ff"},
        {"Epic", GameColorUtils::EpicHex, "#f09eff"},
        {"Legendary", GameColorUtils::LegendaryHex, "#ffbb6a"},
        {"Immortal", GameColorUtils::ImmortalHex, "#fe5a5a"},
        {"Ultimate", GameColorUtils::UltimateHex, "#ffe970"},
    }};
    // A negative value becomes a huge index here, so the one check below catches both ends.
    const auto index = static_cast<std::size_t>(rarity);
    return looks[index < looks.size() ? index : 0];
}

std::string LowerName(ItemRarity rarity) {
    return engine::ToLower(LookOf(rarity).name);
}

}  // namespace

engine::Color GameColorUtils::GetColorByHex(std::string_view hex) {
    return engine::Color::Parse(hex).value_or(engine::colors::White);
}

engine::Color GameColorUtils::GetColorByRarity(ItemRarity rarity) {
    return GetColorByHex(LookOf(rarity).hex);
}

std::string_view GameColorUtils::GetRarityHex(ItemRarity rarity) {
    return LookOf(rarity).tierHex;
}

engine::Color GameColorUtils::HeroTierColor(ItemRarity rarity, float alpha) {
    return GetColorByHex(GetRarityHex(rarity)).WithAlpha(alpha);
}

std::string GameColorUtils::GetRarityLabel(ItemRarity rarity) {
    // `Epic` gives "<color=#f09eff>Epic</color>".
    return fmt::format("<color={0}>{1}</color>", GetRarityHex(rarity), LookOf(rarity).name);
}

void GameUtils::LoadTextRarity(engine::Label& label, ItemRarity rarity) {
    label.SetText(std::string(LookOf(rarity).name));
    label.color = GameColorUtils::GetColorByRarity(rarity);
}

const engine::Sprite* GetFrameRarity(ItemRarity rarity) {
    // The sprite names are built from the lower-case name, as "frame_epic", so renaming a row in
    // `LookOf` also changes which sprites are loaded.
    return engine::LoadSprite("frame_" + LowerName(rarity));
}

const engine::Sprite* GetButtonRarity(ItemRarity rarity) {
    return engine::LoadSprite("button_" + LowerName(rarity));
}

const engine::Sprite* GetBannerUpgradeRarity(ItemRarity rarity) {
    // Here the name comes first, as "epic_banner_info_deco".
    return engine::LoadSprite(LowerName(rarity) + "_banner_info_deco");
}

}  // namespace game
