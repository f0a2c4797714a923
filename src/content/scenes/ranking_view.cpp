/*
 * Builds the full-screen ranking page: two tabs, a status line, a scrolling list and the player's
 * own row pinned under it. AddRow makes both the list's hidden template and the own row, so one
 * index order serves both. The widgets are handed to UIRanking on the canvas, which stays active
 * while the page is hidden and shows it through LoadUI when the campaign's ranking button is
 * pressed.
 */
#include "content/scenes/ranking_view.h"

#include "content/scenes/menu_popup.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_clip.h"
#include "foundation/lists/ui_common_comp.h"
#include "foundation/visuals/idle_motions.h"
#include "screens/menu/ui_ranking.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr float TabsTop = MenuPageContentTop;
constexpr float StatusTop = 470;
constexpr float StatusHeight = 84;
constexpr float ListTop = 564;
constexpr float RowHeight = 132;
constexpr float OwnRowBottom = 28;
// 28 + 132 + 36 = 196, so the list stops 36 above the player's own row.
constexpr float ListBottom = OwnRowBottom + RowHeight + 36;
constexpr float TabWidth = 430;
constexpr float TabHeight = 110;
constexpr float LoadingTurn = 180;
constexpr float LoadingTop = 220;
constexpr float LoadingSide = 150;

// The parts of a tab that UIRanking needs: the button, the gold picture that marks it as selected,
// and the caption to tint.
struct Tab {
    Ref<Button> button;
    Ref<SceneObject> selected;
    Ref<Label> caption;
};

Tab AddTab(Parent parent, std::string name, Place place, std::string caption) {
    const Pressable tab = AddPressable(parent, std::move(name), place);
    AddPicture(tab.face, "Back", Stretched(), "button_slate");
    // The gold picture lies over the slate one with the same bounds, so switching it on or off
    // changes the tab's look.
    Image& selected = AddPicture(tab.face, "Selected", Stretched(), "button_gold");
    Label& label =
        AddText(tab.face, "Caption", Stretched(24, 4, 24, 16), std::move(caption), text::Heading);
    return {tab.button, selected.Object(), label};
}

/// Text 0 the rank, 1 the name, 2 the score; image 0 the flag, 1 the medal, 2 the board's icon, 3
/// the avatar.
UICommonComp& AddRow(Parent parent, std::string name, Place place, Surface surface) {
    Image& body = AddPanel(parent, std::move(name), place, surface);
    auto& row = body.Object().Add<UICommonComp>();
    Label& rank = AddText(body, "Rank", LeftCenter(14, 100, 80), "", text::Counter.Sized(44));
    // The medal spans x 20 to 108, inside the rank's 14 to 114, so the two share one spot and a
    // row should show one of them.
    Image& medal = AddIcon(body, "Medal", LeftCenter(20, 88, 96), "");
    Image& frame = AddPanel(body, "Avatar", LeftCenter(124, 104, 104), Surface::Avatar);
    Image& avatar = AddIcon(frame, "Picture", Stretched(10), "");
    Image& flag = AddIcon(body, "Flag", LeftCenter(244, 64, 48), "");
    // A name too long for its space is cut at this box instead of running into the score. The box
    // starts at 324, past the flag's end at 308, and stops 268 from the right, where the board
    // icon's left edge is at 196 + 60 = 256.
    SceneObject& nameClip = AddGroup(body, "NameClip", Stretched(324, 8, 268, 8));
    nameClip.Add<RectClip>();
    Label& player = AddText(nameClip, "Name", Stretched(), "", text::Body.Sized(36).Left());
    Image& board = AddIcon(body, "Board", RightCenter(196, 60, 60), "");
    Label& score = AddText(body, "Score", RightCenter(24, 164, 64), "", text::Counter.Right());
    row.listText = {rank, player, score};
    // The code that fills a row goes by index. This order differs from the one in which the images
    // are created, so rearranging the layout above must not change it.
    row.listImg = {flag, medal, board, avatar};
    return row;
}

SceneObject& AddLoading(Parent parent, Place place) {
    Image& gear = AddIcon(parent, "Loading", place, "gear");
    gear.Object().Add<AutoRotate>().RotateAngle = {0, 0, -LoadingTurn};
    return gear.Object();
}

}  // namespace

void AddRanking() {
    SceneObject& canvas = CreateCanvas("Ranking", order::Screen);
    auto& ranking = canvas.Add<UIRanking>();
    const MenuPage page = AddMenuPage(canvas, "RankingScreen", "RANKING", "BtnRankingBack");
    SceneObject& screen = page.screen;
    ranking.uiContent = screen;
    page.back.OnClick.Add(&ranking, &UIRanking::HideUI);

    // On a canvas 1080 wide the left tab ends at 96 + 430 = 526 and the right one begins at 554, a
    // gap of 28.
    const Tab chapters =
        AddTab(screen, "BtnChapters", At(96, TabsTop, TabWidth, TabHeight), "CHAPTERS");
    const Tab levels =
        AddTab(screen, "BtnLevels", AtRight(96, TabsTop, TabWidth, TabHeight), "LEVELS");
    // UIRanking's score fields are bound to the CHAPTERS tab and its level fields to LEVELS.
    ranking.scoreBtn = chapters.button;
    ranking.scoreTabImg = chapters.selected;
    ranking.scoreLabel = chapters.caption;
    ranking.levelBtn = levels.button;
    ranking.levelTabImg = levels.selected;
    ranking.levelLabel = levels.caption;
    ranking.selectedColor = palette::White;
    ranking.unselectedColor = palette::PaleBlue;

    ranking.statusText = AddText(screen, "Status", AcrossTop(StatusTop, StatusHeight, 90), "",
                                 text::Small.Sized(28).Wrapped().Tinted(palette::PaleBlue));

    Image& well = AddPanel(screen, "Well", Stretched(20, ListTop, 20, ListBottom), Surface::Dark);
    ranking.uiLoading = AddLoading(well, TopCenter(LoadingTop, LoadingSide, LoadingSide));
    const ScrollArea list = AddScrollList(well, "Rows", Stretched(6, 8, 6, 8), 10);
    // The template stays hidden inside the content, so it doesn't show as an empty row.
    AddRow(list.content, "Row", Sized(0, RowHeight), Surface::Slate).Object().SetActive(false);
    ranking.uiRankContent = list.content;
    UICommonComp& own =
        AddRow(screen, "OwnRow", AcrossBottom(OwnRowBottom, RowHeight, 20), Surface::Plaque);
    // The own row starts hidden too, and UIRanking receives it as `playerInfo`.
    own.Object().SetActive(false);
    ranking.playerInfo = own;
    screen.SetActive(false);

    // Found by name and used without a check, so the page holding "BtnRanking" must be in the
    // scene before this is called.
    FindObject("BtnRanking")->Get<Button>()->OnClick.Add(&ranking, &UIRanking::LoadUI);
}

}  // namespace game
