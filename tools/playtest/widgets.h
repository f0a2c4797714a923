#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

/// A visible image, label or control, as it was when it was listed.
struct Widget {
    std::string name;
    /// The names from its root down to itself, with slashes between them.
    std::string path;
    /// The part of it that shows.
    engine::Rect rect;
    /// As assigned, tags included.
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    std::optional<float> fill;
    /// Of a control: whether a press at its centre would really operate it.
    std::optional<bool> pressable;
};

/// In the order in which they are drawn.
std::vector<Widget> ListWidgets();

}  // namespace playtest
