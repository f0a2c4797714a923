/*
 * Edits one line of text as an array of letters with a caret index, and mirrors it into a label.
 * At most one field has the focus, and only that one takes keys. Edits and caret moves all end in
 * `MoveCaret`, which clamps the index, restarts the blink and calls `Show`; that refreshes the
 * label, the placeholder, the caret and the scroll. Caret offsets come from the label's layout, so
 * letters and layout must match index for index.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_clip.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1;
constexpr float CaretWidth = 4;
constexpr float PlaceholderAlpha = 0.45f;

Ref<InputField> focused;

/// One letter for each that the label will place.
std::u32string Typeable(std::string_view text) {
    // Goes through `Literal` just as `Show` does, so that indices into these letters also fit the
    // label's layout.
    std::u32string letters = DecodeUtf8(PlainText(Literal(text)));
    std::erase_if(letters, IsControl);
    return letters;
}

SceneObject& AddStretched(SceneObject& parent, std::string name, float sideMargin) {
    SceneObject& child = AddWidget(parent, std::move(name));
    child.Rect().SetAnchors(Vec2{0}, Vec2{1});
    child.Rect().SetSizeDelta({-2 * sideMargin, 0});
    return child;
}

Image& AddCaret(const Label& label) {
    SceneObject& caret = AddWidget(label.Object(), "Caret", {CaretWidth, label.style.size});
    caret.Rect().SetAnchor({0, 0.5f});
    return caret.Add<Image>();
}

}  // namespace

std::string InputField::Text() const {
    return EncodeUtf8(letters);
}

// Sets the text without raising `OnChanged`, unlike typing and erasing. A limit of 0 means none.
void InputField::SetText(std::string_view text) {
    letters = Typeable(text);
    if (characterLimit > 0 && std::ssize(letters) > characterLimit) letters.resize(characterLimit);
    MoveCaret(letters.size());
}

bool InputField::HasFocus() const {
    return focused && focused->Id() == Id();
}

void InputField::Focus() {
    if (!IsOperable()) return;
    // Must come before the capture below, since the other field releases the keys as it lets go.
    if (focused) focused->Unfocus();
    focused = this;
    focusedInFrame = Time::Frame();
    Input::widgets::CaptureKeys(true);
    MoveCaret(letters.size());
}

void InputField::Unfocus() {
    if (!HasFocus()) return;
    // Cleared before `Show`, which then hides the caret and scrolls back to the start.
    focused = {};
    Input::widgets::CaptureKeys(false);
    Show();
}

void InputField::OnUpdate() {
    if (!IsOperable()) Unfocus();
    for (const InputEvent& event : Input::widgets::Events()) {
        // Asked anew for each event, because a key or a listener may end the focus midway; what
        // follows is then no longer typed here.
        if (!HasFocus()) return;
        if (const auto* typed = std::get_if<TextEvent>(&event)) {
            Insert(typed->text);
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            if (key->kind != KeyEvent::Kind::Up) HandleKey(key->key);
        }
    }
    // A press on this field stamps the current frame in `OnPointerDown`, so only a press elsewhere
    // takes the focus away.
    if (Input::PointerDown() && focusedInFrame != Time::Frame()) Unfocus();
    if (HasFocus()) Show();
}

void InputField::OnPointerDown(const PointerData& pointer) {
    // A field without its label has no letters to place the caret among.
    if (!IsOperable() || !label) return;
    const RectTransform& rect = label->Object().Rect();
    const float x = rect.Object().ToLocal(Vec3{pointer.position, 0}).x - rect.LocalRect().min.x;
    // Passes each letter whose middle lies left of the press. With letters starting at 0, 10 and
    // 20, a press at 14 is beyond 5 but not 15, so the caret goes to place 1.
    size_t place = 0;
    while (place < letters.size() && (OffsetOf(place) + OffsetOf(place + 1)) / 2 < x) ++place;
    if (!HasFocus()) Focus();
    // `Focus` does not run when the field already has the focus, so the stamp is renewed here. The
    // caret is placed last because `Focus` moves it to the end.
    focusedInFrame = Time::Frame();
    MoveCaret(place);
}

void InputField::HandleKey(Key key) {
    switch (key) {
        case Key::LeftArrow: return MoveCaret(caretPlace > 0 ? caretPlace - 1 : 0);
        case Key::RightArrow: return MoveCaret(caretPlace + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(letters.size());
        case Key::Backspace:
            if (caretPlace > 0) Erase(caretPlace - 1);
            return;
        case Key::Delete: return Erase(caretPlace);
        case Key::Escape: return Unfocus();
        // Lets go first, so that a listener may focus this field again.
        case Key::Return: Unfocus(); return OnSubmit(Text());
        default: return;
    }
}

void InputField::Insert(std::string_view text) {
    std::u32string typed = Typeable(text);
    if (characterLimit > 0) {
        // Cuts the input to the room left: with a limit of 10 and 8 letters, 5 typed ones become
        // 2. A text already over the limit gives 0, not a negative size.
        typed.resize(
            std::clamp<std::ptrdiff_t>(characterLimit - std::ssize(letters), 0, typed.size()));
    }
    if (typed.empty()) return;
    letters.insert(caretPlace, typed);
    MoveCaret(caretPlace + typed.size());
    OnChanged(Text());
}

void InputField::Erase(size_t place) {
    // Delete at the end of the text lands here and raises no change.
    if (place >= letters.size()) return;
    letters.erase(place, 1);
    MoveCaret(place);
    OnChanged(Text());
}

void InputField::MoveCaret(size_t place) {
    caretPlace = std::min(place, letters.size());
    caretMovedAt = Time::RealNow();
    Show();
}

void InputField::Show() {
    if (!label) return;
    if (!caret) caret = &AddCaret(*label);
    label->SetText(Literal(Text()));
    if (placeholder) placeholder->SetEnabled(letters.empty());
    // Counts from the last move, so the caret is lit for the first half second after each one and
    // stays visible during typing.
    const bool lit = std::fmod(Time::RealNow() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2;
    caret->color = label->color;
    caret->SetEnabled(HasFocus() && lit);
    const float offset = OffsetOf(HasFocus() ? caretPlace : 0);
    caret->Object().Rect().SetAnchoredPosition({offset, 0});

    // Scrolls no further than it takes to show the caret, and never past the text's ends.
    RectTransform& rect = label->Object().Rect();
    const float width = rect.Size().x;
    // With a width of 100, a text of 250 and no scroll yet, a caret at 180 scrolls to 80. Moving
    // it back to 30 then scrolls to 30.
    float scroll = std::max(std::min(-rect.AnchoredPosition().x, offset), offset - width);
    scroll = std::min(scroll, std::max(OffsetOf(letters.size()) - width, 0.0f));
    rect.SetAnchoredPosition({-scroll, 0});
}

// Needs a label, and a layout of the current letters, which is why `Show` sets the text first. The
// place after the last letter is the right edge of the text.
float InputField::OffsetOf(size_t place) const {
    const TextLayout& layout = label->LaidOut();
    return place < layout.letters.size() ? layout.letters[place].pen.x : layout.bounds.Max().x;
}

InputField& MakeInputField(SceneObject& widget, std::string placeholder, TextStyle style,
                           float margin) {
    // Offsets and scrolling work along x alone, so the text must stay on one line.
    style.wrap = false;
    // The clip lies a little outside the text, so that it spares the outline and the caret.
    SceneObject& view = AddStretched(widget, "View", margin / 2);
    view.Add<RectClip>();
    SceneObject& text = AddStretched(view, "Text", margin / 2);

    InputField& field = widget.Add<InputField>();
    field.label = &text.Add<Label>("", style);
    style.outline = false;
    field.placeholder =
        &AddStretched(view, "Placeholder", margin / 2).Add<Label>(std::move(placeholder), style);
    field.placeholder->color.a = PlaceholderAlpha;
    // Needs both labels in place: it runs the first `Show`, which creates the caret and turns the
    // placeholder on.
    field.SetText("");
    return field;
}

}  // namespace engine
