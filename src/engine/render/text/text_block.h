#pragma once

#include <memory>
#include <string>

#include "engine/render/text/text_layout.h"

namespace engine {

/// A rich text and its layout, which is made when it is first needed and kept until the text, the
/// style or the box changes. Copies share it.
class TextBlock {
public:
    TextBlock() = default;
    explicit TextBlock(std::string text) : text(std::move(text)) {}

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    /// Good until the next call.
    const TextLayout& LaidOut(const TextStyle& style, Vec2 box) const;

private:
    struct Cached;

    std::string text;
    mutable std::shared_ptr<const Cached> cached;
};

}  // namespace engine
