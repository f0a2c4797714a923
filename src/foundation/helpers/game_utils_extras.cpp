/*
 * Formats amounts for display and changes how interface elements look. The text helpers build on
 * one another: owned-and-required texts shorten both amounts, and shortening ends in the thousands
 * separator. The grey helpers all come down to swapping an image's material, and the animated ones
 * run their tweens in real time.
 */
#include "foundation/helpers/game_utils_extras.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/rect_clip.h"
#include "foundation/sprites/sprite_resource_manager.h"

namespace game::GameUtils {
namespace {

constexpr int Thousand = 1000;
constexpr int Million = 1'000'000;

std::string OwnedOfRequired(std::int64_t owned, std::int64_t required, std::string_view normal,
                            std::string_view highlight, bool reverse, bool showNumberOne) {
    // `reverse` flips the test: 3 of 5 is highlighted normally, while with `reverse` 5 of 5 or
    // more is. Only the owned amount changes colour.
    const bool fallsShort = (owned < required) != reverse;
    return fmt::format("<color={}>{}</color>/<color={}>{}</color>", fallsShort ? highlight : normal,
                       MinimizeValue(owned, showNumberOne), normal,
                       MinimizeValue(required, showNumberOne));
}

void SetGray(engine::Image& image, bool gray) {
    if (!gray) return image.material.reset();
    // Without the manager the image keeps the material it has.
    if (const auto sprites = SpriteResourceManager::Instance())
        image.material = sprites->UIGrayScale;
}

}  // namespace

ItemWeightRandom GetWeightedRandom(const std::vector<ItemWeightRandom>& list) {
    return WeightedRandomUtil<>(list).GetRandomItem();
}

// Division drops the remainder: 12,999,999 gives "12M". Millions start at ten, so 1,500,000 gives
// "1,500K", and 99,999 stays "99,999". A lone 1 gives an empty text unless `showNumberOne` is set.
std::string MinimizeValue(std::int64_t value, bool showNumberOne) {
    if (value <= 0) return "0";
    if (value == 1 && !showNumberOne) return {};
    if (value >= 10 * Million) return StringThousandSeperator(value / Million) + "M";
    if (value >= 100 * Thousand) return StringThousandSeperator(value / Thousand) + "K";
    return StringThousandSeperator(value);
}

// Shortens only exact multiples, so no part of a price is lost: 2,000,000 gives "2M", 1,500,000
// "1500K" and 2,500 "2,500". Millions go first because they are multiples of a thousand as well.
std::string MinimizePrice(int price) {
    if (price <= 0) return "0";
    if (price % Million == 0) return fmt::format("{}M", price / Million);
    if (price % Thousand == 0) return fmt::format("{}K", price / Thousand);
    return StringThousandSeperator(price);
}

std::string StringThousandSeperator(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come. The bound
    // keeps a comma from following the sign: -123 stays whole, -1234567 becomes "-1,234,567".
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string MakeOweAndRequireText(std::int64_t former, std::int64_t latter, bool reverse,
                                  bool showNumberOne) {
    return OwnedOfRequired(former, latter, "#fff2c5", "#f2433f", reverse, showNumberOne);
}

std::string MakeCustomOwnRequireText(std::int64_t former, std::int64_t latter,
                                     std::string_view normalColor, std::string_view highlightColor,
                                     bool reverse) {
    return OwnedOfRequired(former, latter, normalColor, highlightColor, reverse, true);
}

// Minus signs go too, wherever they stand: "a-12b" becomes "ab".
std::string RemoveIntergers(std::string text) {
    std::erase_if(text, [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    return text;
}

// The first match wins when several names share a value; no match gives an empty text.
std::string FindConstName(std::span<const std::pair<std::string_view, std::string_view>> constants,
                          std::string_view code) {
    for (const auto& [name, value] : constants) {
        if (value == code) return std::string(name);
    }
    return {};
}

void SetButtonGrayscale(engine::Control& button, bool activeGrayScale, bool setActiveChild) {
    for (const auto& image : button.Object().GetAllInChildren<engine::Image>(engine::Search::All)) {
        // Without `setActiveChild`, only an image on the button's own object changes.
        if (setActiveChild || &image->Object() == &button.Object())
            SetGray(*image, activeGrayScale);
    }
}

void SetToggleGrayscale(engine::Control& toggle, bool activeGrayScale, bool setActiveChild) {
    SetButtonGrayscale(toggle, activeGrayScale, setActiveChild);
}

void SetGrayscale(engine::SceneObject& object, bool activeGrayScale, bool setActiveChild) {
    if (!setActiveChild) return;
    for (const auto& image : object.GetAllInChildren<engine::Image>(engine::Search::All)) {
        // Images beside a RectClip keep their material, both when greying and when clearing.
        if (!image->Get<engine::RectClip>()) SetGray(*image, activeGrayScale);
    }
}

void SetButtonInteractGrayscale(engine::Control& button, bool interact) {
    button.interactable = interact;
    SetButtonGrayscale(button, !interact, true);
}

void DoUpdateTextValue(engine::Label& label, int from, int to, float duration, std::string suffix) {
    DoUpdateTextValue(label, from, to, 0, duration, std::move(suffix));
}

void DoUpdateTextValue(engine::Label& label, double from, double to, int decimals, float duration,
                       std::string suffix) {
    // The tween outlives this call, so all but the label is captured by value. It runs over
    // progress, which leaves the interpolation in double: a float cannot hold 16,777,217.
    const auto show = [=, &label](float progress) {
        const double value = std::lerp(from, to, static_cast<double>(progress));
        label.SetText(fmt::format("{:.{}f}{}", value, std::max(decimals, 0), suffix));
    };
    engine::TweenValue(label, 0.0f, 1.0f, duration, show).InRealTime();
}

void DoUpdateFillAmount(engine::Image& image, float from, float to, float duration) {
    // The tween is given only its target, so the start must be in place first.
    image.fillAmount = from;
    engine::TweenField(image, &engine::Image::fillAmount, to, duration).InRealTime();
}

void DoUpdateFillAmount(engine::Image& image, int from, int to, int total, float duration) {
    // At least 1, so a total of zero does not divide by zero. From 30 to 45 of 60 runs from 0.5 to
    // 0.75.
    const auto whole = static_cast<float>(std::max(total, 1));
    DoUpdateFillAmount(image, from / whole, to / whole, duration);
}

}  // namespace game::GameUtils
