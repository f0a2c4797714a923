#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/helpers/weighted_random_util.h"

/// Helpers for numbers and widgets that the game does not use at present.
namespace game::GameUtils {

/// Throws `std::logic_error` when no entry has a weight.
ItemWeightRandom GetWeightedRandom(const std::vector<ItemWeightRandom>& list);

/// "12,345", "123K" or "12M".
std::string MinimizeValue(std::int64_t value, bool showNumberOne);
/// Shortens only whole thousands and millions.
std::string MinimizePrice(int price);
std::string StringThousandSeperator(std::int64_t value);
/// Rich text of "owned/required", with the first highlighted when it falls short.
std::string MakeOweAndRequireText(std::int64_t former, std::int64_t latter, bool reverse,
                                  bool showNumberOne);
std::string MakeCustomOwnRequireText(std::int64_t former, std::int64_t latter,
                                     std::string_view normalColor, std::string_view highlightColor,
                                     bool reverse);
/// Without digits and minus signs.
std::string RemoveIntergers(std::string text);
/// `constants` are pairs of name and value. Empty when none has that value.
std::string FindConstName(std::span<const std::pair<std::string_view, std::string_view>> constants,
                          std::string_view code);

// The game is built for the desktop only.
constexpr bool IsAndroid() {
    return false;
}
constexpr bool IsIos() {
    return false;
}
constexpr bool IsAndroidOrIOS() {
    return IsAndroid() || IsIos();
}
constexpr bool IsAssetBundle() {
    return false;
}
constexpr bool IsEditor() {
    return false;
}
inline void DebugEditor(std::string_view) {}

constexpr float GetScaleProjectileStatic(float range) {
    return range / 10;
}

void SetButtonGrayscale(engine::Control& button, bool activeGrayScale, bool setActiveChild);
void SetToggleGrayscale(engine::Control& toggle, bool activeGrayScale, bool setActiveChild);
/// Leaves out the images that clip, and does nothing without `setActiveChild`.
void SetGrayscale(engine::SceneObject& object, bool activeGrayScale, bool setActiveChild);
void SetButtonInteractGrayscale(engine::Control& button, bool interact);

// These count from one value to the other in real time.
void DoUpdateTextValue(engine::Label& label, int from, int to, float duration, std::string suffix);
void DoUpdateTextValue(engine::Label& label, double from, double to, int decimals, float duration,
                       std::string suffix);
void DoUpdateFillAmount(engine::Image& image, float from, float to, float duration);
void DoUpdateFillAmount(engine::Image& image, int from, int to, int total, float duration);

}  // namespace game::GameUtils
