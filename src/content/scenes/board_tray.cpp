/*
 * Fills the bottom band back to front: first the panel, then the ammo view, then the tray with its
 * cards, offers and buttons. The tray's object carries the UISetupPipe, and the helpers store in
 * it what they build, so it must exist before they run. Price texts are created empty, and the
 * start, reroll and start-anyway buttons are handed over without a click handler. The ammo view
 * and the warning both begin hidden.
 */
#include "content/scenes/board_tray.h"

#include "content/templates/board_pieces.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "pipe_board/ui_setup_pipe.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr int Offers = 3;
// A card is 186 wide, so this pitch leaves 10 between neighbours. The third card starts at 2 * 196
// + 21 = 413 and ends at 599, just short of the buttons at 624.
constexpr float OfferPitch = 196;
constexpr Color PriceBlue = Color::Hex(0x16347A);

/// A slot is only the spot where its piece stands; its card and its price lie around that.
void AddOffer(SceneObject& slots, SceneObject& cards, int index) {
    const float left = OfferPitch * static_cast<float>(index);
    Image& card = AddPanel(cards, "Card", At(left + 21, 37, 186, 252), Surface::Cream);
    AddPicture(card, "Hollow", TopCenter(23, 132, 132), "rounded", palette::Brown.WithAlpha(0.16f));
    AddStrip(card, "PriceTag", TopCenter(175, 152, 54), "capsule", palette::Navy);

    // Shares its centre with the card's hollow: 44 + 70 = 114 across, as 21 + 93 for the card, and
    // 126 down, as 37 + 23 + 66. Move one and the other has to follow.
    SceneObject& slot = AddGroup(slots, fmt::format("Slot{}", index), At(left + 44, 56, 140, 140));
    // Belongs to the slot but lies on the card's tag: 126 + 112 = 238 down, where the tag's middle
    // is at 37 + 175 + 27 = 239.
    AddText(slot, "Price", Centered(136, 54, 0, 112), "", text::Body.Sized(40));
}

void AddRerollButton(UISetupPipe& tray) {
    const BlankButton reroll = AddBlankButton(tray, "BtnReroll", At(624, 40, 432, 88), Hue::Blue);
    AddIcon(reroll.body, "Icon", At(33, 15, 56, 56), "icon_reroll");
    AddText(reroll.body, "Caption", At(94, 12, 150, 60), "Reroll", text::Body.Sized(40));
    Image& tag = AddStrip(reroll.body, "PriceTag", At(277, 16, 140, 54), "capsule", PriceBlue);
    tray.txtRefreshCost = AddText(tag, "Price", Stretched(8, 0, 8, 0), "", text::Body.Sized(40));
    tray.btnRerollPipe = reroll.button;
}

/// The riveted plate that the hold-to-fire button stands on.
SceneObject& AddAmmoView(SceneObject& band) {
    SceneObject& view = AddGroup(band, "AmmoView");
    for (const float top : {76.0f, 220.0f}) {
        AddPicture(view, "Rivet", At(60, top, 24, 24), "rivet");
        AddPicture(view, "Rivet", AtRight(60, top, 24, 24), "rivet");
    }
    view.SetActive(false);
    return view;
}

void AddWarning(UISetupPipe& tray) {
    SceneObject& canvas = CreateCanvas("BoardWarning", order::Popup);
    const Popup popup = AddPopup(canvas, "WarningPanel", {900, 680}, "NO AMMO!");
    AddText(popup.panel, "Message", AcrossTop(110, 130, 60),
            "No weapon is connected to the ammo pump.", text::Paragraph.Sized(44));

    // Three places of 140 make up the 420. The pictures in them are 148, so neighbours overlap by
    // 8 and the pipe meets the frame without a gap.
    SceneObject& example = AddGroup(popup.panel, "Example", TopCenter(256, 420, 140));
    AddPumpPicture(AddGroup(example, "Start", Centered(140, 140, -140)), "Pump");
    AddPicture(example, "Pipe", Centered(148, 148), "pipe_straight_lv1");
    Image& frame = AddPicture(example, "Frame", Centered(148, 148, 140), "piece_turret");
    AddIcon(frame, "Turret", Centered(98, 98), "assault_turret");
    AddText(popup.panel, "Hint", AcrossTop(412, 56, 60),
            "Join them with a pipe. Tap a pipe to turn it.", text::Muted);

    Button& back =
        AddButton(popup.panel, "BtnBack", AtBottom(56, 62, 330, 120), Hue::Green, "FIX IT").button;
    tray.btnContinueAnyway = AddButton(popup.panel, "BtnContinueAnyway",
                                       AtBottomRight(56, 62, 430, 120), Hue::Red, "START ANYWAY")
                                 .button;
    // Both of these just close the popup. The start-anyway button is left out, since it goes to
    // the tray instead.
    for (Button* dismiss : {&back, &popup.close}) CloseOnClick(*dismiss, popup.root);
    popup.root.SetActive(false);
    tray.uiWarning = popup.root;
}

}  // namespace

UISetupPipe& AddBoardTray(SceneObject& canvas) {
    SceneObject& band = AddGroup(canvas, "Bottom", AcrossBottom(0, TrayHeight));
    AddPanel(band, "Band", Stretched(0, -3, 0, 0), Surface::BottomBand).takesPointer = true;
    // A sibling of the tray and not its child, or it would slide away together with the offers.
    SceneObject& ammoView = AddAmmoView(band);

    SceneObject& panel = AddGroup(band, "Tray");
    panel.Add<CanvasGroup>();
    auto& tray = panel.Add<UISetupPipe>();
    tray.ammoContainer = ammoView;
    // Added before the offers, so that the pieces and prices are drawn over the cards.
    tray.listPipeBg = AddGroup(panel, "Cards");
    tray.listPipe = AddGroup(panel, "Offers");
    for (int i = 0; i < Offers; ++i) AddOffer(*tray.listPipe, *tray.listPipeBg, i);

    AddRerollButton(tray);
    const TextButton start =
        AddButton(panel, "BtnStart", At(624, 146, 432, 134), Hue::Green, "START");
    start.caption.style.size = 80;
    tray.btnStart = start.button;
    AddWarning(tray);
    return tray;
}

}  // namespace game
