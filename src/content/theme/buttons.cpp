/*
 * Builds the theme's buttons in layers: AddPressable makes the control and its face,
 * AddBlankButton lays a coloured body on that face, and the other builders hang captions and icons
 * under the body. What is shown thus belongs to the face, not directly to the control. Text and
 * icon sizes that depend on the button's rectangle are worked out once, while building, so a
 * button resized later keeps the old ones.
 */
#include "content/theme/buttons.h"

#include <algorithm>

#include "content/theme/pressable_face.h"

namespace game::theme {

using engine::Vec2;

namespace {

/// From this size on, a button has the wider corners and the deeper lip.
constexpr Vec2 LargeFrom{200, 120};
/// The body's outline and shadow lie outside the button's rectangle.
constexpr float Outline = 3;
constexpr float Shadow = 7;
constexpr float SideMargin = 24;

// Measures the control and not the body, which is 6 units wider and 10 taller.
Vec2 SizeOf(const BlankButton& blank) {
    return blank.button.Object().Rect().Size();
}

/// The lit top of the body, without the lip, less these margins.
Place Top(const BlankButton& blank, float left, float right) {
    // The lip is 9.68 units on a button 88 high and stops growing at 16, from a height of about
    // 146. Outline and Shadow then bring the top and bottom margins from the body's edges back to
    // the button's own.
    const float lip = std::min(16.0f, SizeOf(blank).y * 0.11f);
    return Stretched(left, Outline, right, Shadow + lip);
}

TextLook CaptionLook(float height) {
    // Only the height counts here: 119 gives a text size of 54.74, and 120 gives 64.8.
    return text::Body.Sized(height * (height < LargeFrom.y ? 0.46f : 0.54f));
}

}  // namespace

Pressable AddPressable(Parent parent, std::string name, Place place) {
    auto& button = AddGroup(parent, std::move(name), place).Add<engine::Button>();
    return {button, AddPressableFace(button)};
}

BlankButton AddBlankButton(Parent parent, std::string name, Place place, Hue hue) {
    const auto [button, face] = AddPressable(parent, std::move(name), place);
    // Both sides must reach LargeFrom: 200 x 120 is large, 400 x 100 is not. The face fills the
    // button, so its size is the button's.
    const bool large = glm::all(glm::greaterThanEqual(face.Rect().Size(), LargeFrom));
    return {button, AddPicture(face, "Body", Stretched(-Outline, -Outline, -Outline, -Shadow),
                               SpriteName(large ? "button_large" : "button", hue))};
}

TextButton AddButton(Parent parent, std::string name, Place place, Hue hue, std::string caption) {
    const BlankButton blank = AddBlankButton(parent, std::move(name), place, hue);
    return {blank, AddText(blank.body, "Caption", Top(blank, SideMargin, SideMargin),
                           std::move(caption), CaptionLook(SizeOf(blank).y))};
}

IconButton AddIconButton(Parent parent, std::string name, Place place, Hue hue,
                         std::string_view icon) {
    const BlankButton blank = AddBlankButton(parent, std::move(name), place, hue);
    const Vec2 size = SizeOf(blank) * 0.68f;
    // Centered counts downward, so -Shadow raises the icon 7 units above the body's middle.
    return {blank, AddIcon(blank.body, "Icon", Centered(size.x, size.y, 0, -Shadow), icon)};
}

IconTextButton AddIconTextButton(Parent parent, std::string name, Place place, Hue hue,
                                 std::string_view icon, std::string caption) {
    const BlankButton blank = AddBlankButton(parent, std::move(name), place, hue);
    const float height = SizeOf(blank).y;
    const float side = height * 0.64f;
    auto& content = AddGroup(blank.body, "Content", Top(blank, height * 0.26f, height * 0.26f));
    // On a button 100 high the icon is 64 wide and the caption starts at 70.4, which leaves a gap
    // of 6.4.
    return {{blank, AddText(content, "Caption", Stretched(side * 1.1f, 0, 0, 0), std::move(caption),
                            CaptionLook(height))},
            AddIcon(content, "Icon", LeftCenter(0, side, side), icon)};
}

IconTextButton AddShortcut(Parent parent, std::string name, Place place, std::string_view icon,
                           std::string caption) {
    const IconButton square = AddIconButton(parent, std::move(name), place, Hue::Slate, icon);
    // The negative numbers let the caption reach 16 units below the body and past each side.
    // `square` fills the BlankButton part with its own references.
    return {{square, AddText(square.body, "Caption", AcrossBottom(-16, 44, -16), std::move(caption),
                             text::Body.Sized(30))},
            square.icon};
}

PriceButton AddPriceButton(Parent parent, std::string name, Place place, Hue hue,
                           std::string caption, std::string_view currency, std::string price) {
    constexpr Vec2 Tag{156, 54};
    const BlankButton blank = AddBlankButton(parent, std::move(name), place, hue);
    const Vec2 size = SizeOf(blank);
    // At a height of 120, a width of 361 puts the tag beside the caption, and 360 puts it below.
    const bool beside = size.x > 3 * size.y;
    auto& content = AddGroup(blank.body, "Content", Top(blank, SideMargin, SideMargin));
    auto& tag = AddStrip(content, "PriceTag",
                         beside ? RightCenter(0, Tag.x, Tag.y) : BottomCenter(6, Tag.x, Tag.y),
                         "capsule", palette::Navy);
    const Place rest = beside ? Stretched(0, 0, Tag.x + 8, 0) : Stretched(0, 4, 0, Tag.y + 4);
    // The currency icon takes 46 units and a margin of 8 at the tag's right end, so the price's
    // margin of 56 stops 2 units short of it.
    return {{blank, AddText(content, "Caption", rest, std::move(caption), text::Heading)},
            AddText(tag, "Price", Stretched(12, 0, 56, 0), std::move(price), text::Counter),
            AddIcon(tag, "Currency", RightCenter(8, 46, 46), currency)};
}

}  // namespace game::theme
