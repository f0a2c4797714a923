#include "content/scenes/transitions.h"

#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/core/screen.h"
#include "screens/boot/ui_fade_scene.h"
#include "screens/boot/ui_screen_close_effect.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// Screen units to one unit of the iris's space, in which it closes on (0, -1).
constexpr float IrisUnit = 100;
/// The hole's width at a scale of 1: at 10 it reaches past every corner of the tallest screen.
constexpr float HoleWidth = 3;
constexpr Color Black = palette::Ink;

constexpr float RailHeight = 40;
constexpr float SlatHeight = 24;
constexpr float SlatSpacing = 150;
constexpr float WheelSide = 300;

void AddBorder(UIFadeScene& iris, SceneObject& space) {
    SceneObject& border = AddGroup(space, "Border", Centered(0, 0));
    iris.blackBorder = border;
    const char* names[] = {"Top", "Bottom", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
        iris.borderParts[i] = AddPicture(border, names[i], Centered(0, 0), "white", Black).Object();
    }
}

/// One of the two steel doors, as large as the screen, with its face on the far side of the seam:
/// a steel shutter half the tallest screen high, edged with a brass pipe. `up` is 1 for the top
/// door and -1 for the bottom one.
SceneObject& AddDoor(Parent parent, std::string name, float up) {
    constexpr float Reach = Screen::MaxHeight / 2;
    const bool top = up > 0;
    SceneObject& door = AddGroup(parent, std::move(name));
    SceneObject& face =
        AddGroup(door, "Face", {{0, 0.5f}, {1, 0.5f}, {0, up * Reach / 2}, {0, Reach}});
    AddPicture(face, "Steel", Stretched(), "curtain_steel");
    for (float from = SlatSpacing; from < Reach; from += SlatSpacing) {
        AddStrip(face, "Slat", top ? AcrossBottom(from, SlatHeight) : AcrossTop(from, SlatHeight),
                 "curtain_slat");
    }
    AddRail(face, top ? AcrossBottom(-RailHeight / 2, RailHeight)
                      : AcrossTop(-RailHeight / 2, RailHeight));
    return door;
}

}  // namespace

UIFadeScene& AddIris() {
    SceneObject& canvas = CreateCanvas("Iris", order::Transition + 1);
    auto& iris = canvas.Add<UIFadeScene>();
    SceneObject& space = AddGroup(canvas, "Space", Centered(0, 0));
    space.SetLocalScale(Vec3{IrisUnit, IrisUnit, 1});
    iris.mask = AddPicture(space, "Mask", Centered(HoleWidth, HoleWidth), "iris_hole").Object();
    AddBorder(iris, space);
    return iris;
}

UIScreenCloseEffect& AddCurtain() {
    SceneObject& canvas = CreateCanvas("Curtain", order::Transition);
    auto& curtain = canvas.Add<UIScreenCloseEffect>();
    SceneObject& content = AddGroup(canvas, "Content");
    // It keeps the pointer from the scene while the curtain moves.
    AddDimmer(content).color = colors::Clear;
    curtain.uiContent = content;
    curtain.topSection = AddDoor(content, "Top", 1);
    curtain.bottomSection = AddDoor(content, "Bottom", -1);
    // It rides on the seam of the bottom door.
    curtain.centerCircle =
        AddIcon(*curtain.bottomSection, "Wheel", Centered(WheelSide, WheelSide), "curtain_wheel")
            .Object();
    return curtain;
}

}  // namespace game
