#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game_data/config/config_enums.h"

/// Colours and sprites by rarity, which the game does not use at present. A value outside the
/// enumeration counts as `Common`.
namespace game {

namespace GameColorUtils {

/// What `GetColorByRarity` reads.
inline constexpr std::string_view CommonHex = "#eeeeee";
inline constexpr std::string_view RareHex = "#80b6ff";
inline constexpr std::string_view EpicHex = "#f09eff";
inline constexpr std::string_view LegendaryHex = "#ffbb6a";
inline constexpr std::string_view ImmortalHex = "#ffe970";
inline constexpr std::string_view UltimateHex = "#fe5a5a";

inline constexpr std::string_view ColorNotEnoughRes = "#F82B27";
inline constexpr std::string_view PositiveHex = "#6BFF73";
inline constexpr std::string_view NegativeHex = "#FF696A";

/// White for a text that is no colour code.
engine::Color GetColorByHex(std::string_view hex);
/// `Immortal` is yellow and `Ultimate` red here; the functions below have them the other way round.
engine::Color GetColorByRarity(ItemRarity rarity);
std::string_view GetRarityHex(ItemRarity rarity);
engine::Color HeroTierColor(ItemRarity rarity, float alpha = 1);
/// Its name as rich text in its colour.
std::string GetRarityLabel(ItemRarity rarity);

}  // namespace GameColorUtils

namespace GameUtils {
void LoadTextRarity(engine::Label& label, ItemRarity rarity);
}  // namespace GameUtils

const engine::Sprite* GetFrameRarity(ItemRarity rarity);
const engine::Sprite* GetButtonRarity(ItemRarity rarity);
const engine::Sprite* GetBannerUpgradeRarity(ItemRarity rarity);

}  // namespace game
