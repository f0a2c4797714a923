/*
 * Builds the profile popup and, on a canvas above it, the panel that changes the name. A press on
 * the top bar's avatar or name refreshes the name plate and shows the popup; its rename button
 * then opens the second panel through UIChangeName::LoadUI. The name plate also listens for name
 * changes, so a rename shows while the profile is still open. The avatar grid gets a single
 * template cell, and its content object goes to UIAvatar.
 */
#include "content/scenes/profile_view.h"

#include "content/scenes/menu_bars.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/render/text/rich_text.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/lists/ui_common_comp.h"
#include "game_data/player/game_data_manager.h"
#include "screens/menu/ui_avatar.h"
#include "screens/menu/ui_change_name.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 ProfileSize{940, 1560};
constexpr float NameTop = 108;
constexpr float NameHeight = 96;
// 108 + 96 + 12 = 216, so the avatars' heading begins 12 below the name plate.
constexpr float AvatarsTop = NameTop + NameHeight + 12;
constexpr float PadlockSide = 58;
constexpr Vec2 NameSize{860, 660};
constexpr float AvatarCell = 150;
constexpr float AvatarSpacing = 14;
/// The avatar and the name on the top bar, which open the profile.
const Place ProfileOpener = At(10, 6, 450, 150);

/// Dims the picture and marks it with a padlock in its corner, so that the avatar to come shows.
SceneObject& AddAvatarLock(Parent frame) {
    // The veil covers the whole frame and the padlock is its child, so switching this one object
    // shows or hides both.
    auto& veil = AddPicture(frame, "Lock", Stretched(), "rounded", palette::Veil.WithAlpha(0.5f));
    AddIcon(veil, "Padlock", AtBottomRight(2, 2, PadlockSide, PadlockSide), "icon_lock");
    return veil.Object();
}

/// The name of the player as it is now, written as it is and following every change.
Label& AddNamePlate(Parent panel) {
    Image& plate = AddPanel(panel, "NamePlate", AcrossTop(NameTop, NameHeight, 36), Surface::Dark);
    Label& name = AddText(plate, "Name", Stretched(28, 6, 28, 10), "", text::Heading);
    // The label's address identifies the listener. Literal is used here and in the opener below,
    // so both ways of setting the name show it in the same form.
    GameEventPublisher::OnChangedNameProfileE.Add(
        &name, [&name](const std::string& shown) { name.SetText(Literal(shown)); });
    return name;
}

/// Object 0 the lock and object 1 the selected mark, image 0 the picture, button 0 the row.
void AddAvatarTemplate(Parent grid) {
    const Pressable pressable = AddPressable(grid, "Avatar", Sized(AvatarCell, AvatarCell));
    auto& row = pressable.button.Object().Add<UICommonComp>();
    Image& frame = AddPanel(pressable.face, "Frame", Stretched(), Surface::Avatar);
    row.listImg = {AddIcon(frame, "Picture", Stretched(14), "")};
    SceneObject& selected =
        AddPicture(frame, "Selected", Stretched(-6), "outline", palette::Brass).Object();
    AddIcon(selected, "Check", AtBottomRight(-10, -10, 56, 56), "icon_check");
    // The order is fixed by index, the lock first and the selected mark second, although the mark
    // is created earlier.
    row.listGameObject = {AddAvatarLock(frame), selected};
    row.listButton = {pressable.button};
}

// UIChangeName sits on the popup's root, the same object that closing switches off. The root
// starts hidden, and the profile's rename button calls LoadUI to open it.
UIChangeName& AddNamePanel(SceneObject& canvas) {
    const Popup popup = AddPopup(canvas, "ChangeName", NameSize, "NEW NAME");
    auto& panel = popup.root.Add<UIChangeName>();
    AddText(popup.panel, "Hint", AcrossTop(120, 60, 60), "3 to 15 letters.", text::Muted);
    panel.inputUsername =
        AddInputField(popup.panel, "InputName", AcrossTop(210, 100, 70), "Your new name");
    const PriceButton confirm =
        AddPriceButton(popup.panel, "BtnConfirmName", BottomCenter(64, 560, 150), Hue::Green,
                       "CONFIRM", "icon_reward_GE");
    // The price and its currency icon are handed over separately, so the panel can change or hide
    // either one.
    panel.textCost = confirm.price;
    panel.costIcon = confirm.currency.Object();
    confirm.button.OnClick.Add(&panel, &UIChangeName::OnClickedChangename);
    CloseOnClick(popup.close, popup.root);
    popup.root.SetActive(false);
    return panel;
}

}  // namespace

void AddProfile(const TopBar& top) {
    SceneObject& canvas = CreateCanvas("Profile", order::Popup);
    const Popup popup = AddPopup(canvas, "ProfilePopup", ProfileSize, "PROFILE");
    auto& picker = popup.root.Add<UIAvatar>();
    Label& shownName = AddNamePlate(popup.panel);
    AddSectionHead(popup.panel, "AvatarsHead", AcrossTop(AvatarsTop, 88, 40), "AVATARS");
    // The heading ends at 216 + 88 = 304 and the well starts at 216 + 104 = 320. At the foot, 230
    // leaves 30 above the rename button, whose top is at 60 + 140 = 200.
    Image& well =
        AddPanel(popup.panel, "Well", Stretched(36, AvatarsTop + 104, 36, 230), Surface::Dark);
    const ScrollArea grid =
        AddScrollGrid(well, "Avatars", Stretched(8), Vec2{AvatarCell}, AvatarSpacing);
    AddAvatarTemplate(grid.content);
    picker.contentAvatar = grid.content;
    const IconTextButton rename =
        AddIconTextButton(popup.panel, "BtnChangeName", BottomCenter(60, 560, 140), Hue::Blue,
                          "icon_pencil", "CHANGE NAME");

    // One step above the profile's own order, so the name panel covers the popup it was opened
    // from.
    SceneObject& nameCanvas = CreateCanvas("ChangeNamePanel", order::Popup + 1);
    UIChangeName& name = AddNamePanel(nameCanvas);
    rename.button.OnClick.Add(&name, &UIChangeName::LoadUI);

    SceneObject& root = popup.root;
    CloseOnClick(popup.close, root);
    root.SetActive(false);
    // The opener is a child of the band, so it moves with the bar. The lookup result is used
    // without a check: the top bar must already hold an object named "Band".
    SceneObject& band = *top.slider.FindDescendant("Band");
    AddPressable(band, "BtnProfile", ProfileOpener).button.OnClick.Add(&root, [&root, &shownName] {
        // The event reports changes only, so the plate would stay empty until the first rename if
        // the current name were not read on opening.
        shownName.SetText(Literal(GameDataManager::PlayerMe().Profile.displayName));
        root.SetActive(true);
    });
}

}  // namespace game
