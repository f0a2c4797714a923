/*
 * Builds the search dialog and the "match found" card on one canvas, both hidden, and links them
 * to each other. `UIMatchmaking` gets the card to show, and the card gets the dialog that it
 * covers. The two players on the card are fixed samples, laid out as mirror images by one
 * function. Searching, cancelling and the intro are left to the two screen components; this code
 * supplies their widgets, the turning gear and the cancel button's handler.
 */
#include "content/scenes/matchmaking_view.h"

#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/render/sprite.h"
#include "engine/storage/resources.h"
#include "engine/tween/tweens.h"
#include "screens/menu/ui_matchmaking.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 PanelSize{800, 440};
/// The panels lie one above the other, each a little towards the side it comes from.
constexpr float PanelAside = 60;
// Each panel's middle lies this far above or below the screen's. With a height of 440 the upper
// one ends 100 above the middle and the lower one starts 100 below it. The "VS" badge, 250 tall,
// fills that gap of 200 and overlaps each panel by 25.
constexpr float PanelApart = 320;
constexpr float CharacterSide = 360;
// Both the height at which the flag's SVG is loaded and the height of its widget, so the two stay
// in step.
constexpr int FlagHeight = 72;
constexpr float SpinSeconds = 2.4f;

struct SamplePlayer {
    const char* side;
    const char* name;
    const char* level;
    const char* country;
    const char* character;
    Hue hue;
};

constexpr SamplePlayer You{"Left", "Captain Rivet", "Lv 12", "gb", "swordman", Hue::Blue};
constexpr SamplePlayer Rival{"Right", "Iron Mabel", "Lv 14", "de", "axeman", Hue::Red};

// Gives null when there is no flag for the country, and the panel's flag image is then left
// without a sprite.
const Sprite* FlagOf(std::string_view country) {
    const auto file = FindResource("Flags/" + std::string(country));
    return file ? LoadSvgSprite(*file, FlagHeight) : nullptr;
}

struct PlayerPanel {
    SceneObject& panel;
    SceneObject& character;
    SceneObject& flag;
    Label& name;
    Label& level;
};

/// The player's half of the card. The character stands on the side that the panel comes from.
PlayerPanel AddPlayerPanel(Parent content, const SamplePlayer& player, bool left) {
    const float aside = left ? -PanelAside : PanelAside;
    Image& panel = AddPanel(
        content, fmt::format("{}Player", player.side),
        Centered(PanelSize.x, PanelSize.y, aside, left ? -PanelApart : PanelApart), Surface::Frame);
    AddPicture(panel, "Glow", (left ? LeftCenter : RightCenter)(-40, 460, 460), "glow",
               palette::PaleGold.WithAlpha(0.35f));
    Image& character = AddIcon(panel, "Character",
                               (left ? LeftCenter : RightCenter)(10, CharacterSide, CharacterSide),
                               player.character);
    // The text takes the side that the character leaves free. On the left panel the character
    // spans 10 to 370 and the text 390 to 760; on the right one the text spans 40 to 410 and the
    // character 430 to 790.
    const float textLeft = left ? 390 : 40;
    Image& flag = AddIcon(panel, "Flag", At(textLeft, 86, 96, FlagHeight), "");
    flag.sprite = FlagOf(player.country);
    Label& name = AddText(panel, "Name", At(textLeft, 176, 370, 76), player.name,
                          text::Heading.Sized(50).Left());
    const Sign level = AddPill(panel, "Level", At(textLeft, 270, 170, 64), player.level);

    return {panel.Object(), character.Object(), flag.Object(), name, level.label};
}

UIMatchFound& AddMatchFound(SceneObject& canvas) {
    SceneObject& holder = AddGroup(canvas, "MatchFound");
    auto& card = holder.Add<UIMatchFound>();
    SceneObject& content = AddGroup(holder, "Content");
    card.uiContent = content;
    // It covers the search panel, which stays until the intro ends.
    AddBackdrop(content);
    AddPicture(content, "Rays", Centered(1300, 1300), "rays", palette::Brass.WithAlpha(0.18f));
    AddRibbon(content, "Title", TopCenter(150, 760, 136), "MATCH FOUND!");
    card.dividerBar = AddRail(content, AcrossMiddle(32));
    const PlayerPanel left = AddPlayerPanel(content, You, true);
    card.leftPlayerPanel = left.panel;
    card.leftPlayerCharacter = left.character;
    card.leftPlayerFlag = left.flag;
    card.leftPlayerName = left.name;
    card.leftPlayerLevel = left.level;
    const PlayerPanel right = AddPlayerPanel(content, Rival, false);
    card.rightPlayerPanel = right.panel;
    card.rightPlayerCharacter = right.character;
    card.rightPlayerFlag = right.flag;
    card.rightPlayerName = right.name;
    card.rightPlayerLevel = right.level;
    // Added after both panels, so that it is drawn over their edges.
    Image& versus = AddIcon(content, "Versus", Centered(250, 250), "gear_badge");
    AddText(versus, "Text", Stretched(), "VS", text::Title.Sized(96).Golden());
    card.vsText = versus.Object();
    content.SetActive(false);
    return card;
}

}  // namespace

UIMatchmaking& AddMatchmaking() {
    SceneObject& canvas = CreateCanvas("Matchmaking", order::Popup);
    UIMatchFound& card = AddMatchFound(canvas);

    const Dialog search = AddDialog(canvas, "Searching", {860, 660}, "SEARCHING");
    // The card was made first, because the dialog needs a reference to it. Moving the dialog to
    // the front of the child list puts it behind the card in drawing order.
    search.root.SetAsFirstSibling();
    auto& searching = search.root.Add<UIMatchmaking>();
    searching.uiMatchFound = card;
    card.popupMatchmaking = search.root;
    Image& gear = AddIcon(search.panel, "Spinner", TopCenter(130, 200, 200), "icon_gear");
    // One full turn in 2.4 seconds, or 150 degrees a second. The linear ease keeps the speed even
    // where one loop meets the next; an ease that slows at the ends would make the gear falter on
    // each turn.
    TweenLocalRotate(gear.Object(), {0, 0, -360}, SpinSeconds, Turn::Additive)
        .Eased(Ease::Linear)
        .Looped(Forever);
    AddText(search.panel, "Hint", AcrossTop(350, 70, 60), "Looking for an opponent...",
            text::Accent.Sized(40));
    engine::Button& cancel =
        AddButton(search.panel, "BtnCancel", BottomCenter(56, 420, 130), Hue::Red, "CANCEL").button;
    // After a card sent away with Escape no search runs, and the panel would stay for good.
    SceneObject& panel = search.root;
    // `panel` refers to the scene object itself and not to the local `search`, which is gone by
    // the time of a press. The search is cancelled before its panel is hidden.
    cancel.OnClick.Add(&searching, [&searching, &panel] {
        searching.CancelMatchmaking();
        panel.SetActive(false);
    });
    search.root.SetActive(false);
    return searching;
}

}  // namespace game
