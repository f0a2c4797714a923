#pragma once

#include <string>
#include <string_view>

#include "engine/core/key.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {

/// One line of text that the player types. A press gives it the focus, and from then on keys reach
/// nothing else. Return, Escape, a press elsewhere or being switched off ends that. What is typed
/// shows as written, tags and all.
class InputField : public Control, public PressHandler {
public:
    /// In letters; 0 for none.
    int characterLimit = 0;
    /// On one line, stretched over a clipping parent: the field scrolls it sideways.
    Ref<Label> label;
    /// Shows while the text is empty.
    Ref<Label> placeholder;
    /// The field makes it, in the label's colour.
    Ref<Image> caret;

    /// The player changed the text.
    Event<const std::string&> OnChanged;
    /// The player pressed Return.
    Event<const std::string&> OnSubmit;

    /// Always valid UTF-8, without control characters.
    std::string Text() const;
    /// Is cut to the limit, and does not raise `OnChanged`.
    void SetText(std::string_view text);

    bool HasFocus() const;
    /// Does nothing unless it is operable.
    void Focus();
    void Unfocus();

private:
    void OnEnable() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override { Unfocus(); }
    void OnPointerDown(const PointerData& pointer) override;

    void HandleKey(Key key);
    void Insert(std::string_view text);
    void Erase(size_t place);
    void MoveCaret(size_t place);
    void Show();
    /// From the left edge of the label to the gap before that letter.
    float OffsetOf(size_t place) const;

    std::u32string letters;
    /// How many letters stand before the caret.
    size_t caretPlace = 0;
    double caretMovedAt = 0;
    std::int64_t focusedInFrame = -1;
};

/// Makes a field of `widget`, which supplies the background. The text stays `margin` away from its
/// sides, and scrolls when it is too long.
InputField& MakeInputField(SceneObject& widget, std::string placeholder,
                           TextStyle style = {.align = TextAlign::Left}, float margin = 24);

}  // namespace engine
