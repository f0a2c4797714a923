#pragma once

#include <string>

#include "engine/render/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Rich text in its object's rectangle: by default white, outlined, centred and on one line. What
/// does not fit, and neither wraps nor shrinks, reaches out of the rectangle. Pass outside text
/// through `Literal`.
class Label : public Graphic {
public:
    Label() = default;
    explicit Label(std::string text, const TextStyle& style = {})
        : style(style), block(std::move(text)) {}

    TextStyle style;

    /// With its tags.
    const std::string& Text() const { return block.Text(); }
    void SetText(std::string text);
    /// As it is drawn, from the lower left corner of its rectangle. Good until the next call.
    const TextLayout& LaidOut() const;

    void Draw(Batch& batch, Color tint) const override;
    /// At its full size, without shrinking.
    Vec2 PreferredSize(float width) const override;

    /// For one that keeps a plain pointer to the label from frame to frame, such as a batch of its
    /// tweens: `lost(label, place)` is called once, as the label is destroyed or, if it never
    /// woke, freed, so that the keeper need not look it up in every frame. Only one keeper is
    /// told; a copy has none.
    using Lost = void (*)(const Label& label, int place);
    void KeepFor(Lost lost, int place) { keeper = {lost, place}; }

    ~Label() override;

protected:
    void OnDestroy() override;

private:
    struct Keeper {
        Lost lost = nullptr;
        int place = -1;

        Keeper() = default;
        Keeper(Lost lost, int place) : lost(lost), place(place) {}
        Keeper(const Keeper& /*original*/) {}
        Keeper& operator=(const Keeper&) = default;
    };

    Rect Box() const;
    void TellKeeper();

    TextBlock block;
    Keeper keeper;
};

}  // namespace engine
