/*
 * Builds a closed gallery screen with a scrolling grid, and a separate popup canvas for the
 * details of one zombie. `AddGallery` creates the widgets, hands them to the screen components
 * through their fields, and connects the back button and an existing menu button to `UIGallery`.
 * The components sit on the canvases rather than on the content they show, so hiding the content
 * leaves their own objects active.
 */
#include "content/scenes/gallery_view.h"

#include "content/scenes/menu_popup.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/scene/world.h"
#include "foundation/lists/ui_common_comp.h"
#include "screens/menu/ui_gallery.h"
#include "screens/menu/ui_new_zombie_popup.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 TileSize{316, 316};
constexpr float CellSpacing = 18;
constexpr Vec2 CardSize{920, 1360};
constexpr float PortraitSide = 500;
constexpr Vec2 Stat{360, 76};

/// Image 0 the frame, 1 the picture; object 0 the cover; button 0 the row. Sprite 0 frames a
/// zombie not yet met, sprite 1 one met.
void AddZombieTemplate(Parent grid) {
    const Pressable pressable = AddPressable(grid, "Zombie", Sized(TileSize.x, TileSize.y));
    auto& row = pressable.button.Object().Add<UICommonComp>();
    Image& frame = AddPicture(pressable.face, "Frame", Stretched(), "card_grey");
    Image& window =
        AddPicture(frame, "Window", Stretched(13), SpriteName("card_glow", Hue::Violet));
    AddPicture(window, "Shadow", AcrossBottom(14, 50, 40), "glow", palette::Shade);
    // The picture has no sprite yet; whoever fills the tile sets it through index 1, so the order
    // of these lists is part of the contract.
    row.listImg = {frame, AddIcon(window, "Picture", Stretched(10), "")};
    row.listGameObject = {AddLock(window)};
    row.listButton = {pressable.button};
    row.listSprites = {LoadSprite("card_grey"), LoadSprite(SpriteName("card", Hue::Violet))};
    // The hidden object is the one that carries the `UICommonComp`, so a tile made from it has to
    // be activated.
    pressable.button.Object().SetActive(false);
}

void AddZombieCard() {
    SceneObject& canvas = CreateCanvas("ZombieInfo", order::Popup);
    auto& card = canvas.Add<UINewZombiePopup>();
    const Popup popup = AddPopup(canvas, "ZombiePopup", CardSize, "");
    // Title, texts and portrait are left empty here, and the buttons get no handlers: the
    // component receives them all by field.
    card.uiContent = popup.root;
    card.txtName = popup.title;
    card.btnClose = popup.close;

    Image& window = AddPicture(popup.panel, "Window", TopCenter(120, PortraitSide, PortraitSide),
                               SpriteName("card_glow", Hue::Violet));
    AddPicture(window, "Shadow", AcrossBottom(24, 80, 60), "glow", palette::Shade);
    card.imgZomie = AddIcon(window, "Picture", Stretched(16), "");
    card.txtType = AddPill(popup.panel, "Type", TopCenter(650, 300, 64), "").label;
    card.txtHP = AddCounter(popup.panel, "HP", TopCenter(750, Stat.x, Stat.y), "icon_heart").label;
    card.txtDamage =
        AddCounter(popup.panel, "Damage", TopCenter(850, Stat.x, Stat.y), "icon_sword").label;
    Image& story = AddPanel(popup.panel, "Story", AcrossTop(960, 190, 60), Surface::Cream);
    card.txtDescription =
        AddText(story, "Text", Stretched(28, 16, 28, 16), "", text::Print.Wrapped().Sized(36));

    card.btnBack = AddIconButton(popup.panel, "BtnZombieBack", AtBottom(60, 56, 150, 130),
                                 Hue::Blue, "icon_arrow_left")
                       .button;
    card.btnNext = AddIconButton(popup.panel, "BtnZombieNext", AtBottomRight(60, 56, 150, 130),
                                 Hue::Blue, "icon_arrow_right")
                       .button;
    popup.root.SetActive(false);
}

}  // namespace

void AddGallery() {
    SceneObject& canvas = CreateCanvas("Gallery", order::Screen);
    auto& gallery = canvas.Add<UIGallery>();
    const MenuPage page = AddMenuPage(canvas, "GalleryScreen", "ZOMBIES", "BtnGalleryBack");
    SceneObject& screen = page.screen;
    gallery.uiContent = screen;
    page.back.OnClick.Add(&gallery, &UIGallery::HideUI);
    const ScrollArea grid = AddScrollGrid(
        screen, "Zombies", Stretched(0, MenuPageContentTop, 0, 40), TileSize, CellSpacing);
    AddZombieTemplate(grid.content);
    // Holds the hidden template as its first child, not just zombies.
    gallery.contentZombies = grid.content;
    screen.SetActive(false);
    AddZombieCard();

    // Looked up by name and dereferenced unchecked, so an object "BtnGallery" with a `Button` must
    // exist before `AddGallery` is called.
    FindObject("BtnGallery")->Get<Button>()->OnClick.Add(&gallery, &UIGallery::LoadUI);
}

}  // namespace game
