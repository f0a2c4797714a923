#pragma once

#include <algorithm>
#include <functional>
#include <utility>

/// What the list wrapper and the grid wrapper share about their selection and its smooth scroll.
namespace game::Frameworks::MVC {

/// The selected entry, and where a scroll to an entry brings it.
struct MVCScrollSelection {
    /// The selected entry.
    int currentIndex = 0;
    /// Where in the viewport a scrolled-to entry lands: 0 its top, 1 its bottom.
    float gravity = 0.5f;
    /// Which point of the entry lands there: 0 its top, 1 its bottom.
    float itemPivotToUse = 0.5f;
    /// Of a smooth scroll, in seconds.
    float duration = 0.3f;
};

/// The length of a smooth scroll: `duration`, kept within 0.01 to 9 seconds.
constexpr float SmoothScrollSeconds(float duration) {
    return std::clamp(duration, 0.01f, 9.0f);
}

/// A smooth scroll's progress callback that lets it run to the end and then calls `onDone`.
inline std::function<bool(float)> CallOnArrival(std::function<void()> onDone) {
    return [onDone = std::move(onDone)](float progress) {
        if (progress == 1 && onDone) onDone();
        return true;
    };
}

}  // namespace game::Frameworks::MVC
