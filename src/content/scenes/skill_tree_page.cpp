#include "content/scenes/skill_tree_page.h"

#include "content/scenes/menu_bars.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/ui/layouts.h"
#include "foundation/lists/ui_common_comp.h"
#include "screens/menu/ui_skill_tree.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr float HeadTop = TopBarHeight + 24;
constexpr float TotalsTop = HeadTop + 104;
constexpr float TotalsHeight = 128;
constexpr float ListTop = TotalsTop + TotalsHeight + 16;

constexpr float RowHeight = 252;
constexpr float NodeSide = 176;
constexpr float StageWidth = 920;
constexpr float StageHeight = 228;
/// Two pieces of a stage fit beside each other in front of its button.
constexpr float StageItemsWidth = 560;
constexpr float StageItemSpacing = 16;
constexpr float StageItemWidth = (StageItemsWidth - StageItemSpacing) / 2;

struct Line {
    const char* name;
    float x;
    float width;
    const char* sprite;
};

/// The brass main in the middle, and a copper feed on each side that the stages clamp onto.
constexpr Line Lines[] = {{"LeftLine", 0.06f, 22, "pipe_vertical_copper"},
                          {"MiddleLine", 0.5f, 40, "rail_vertical"},
                          {"RightLine", 0.94f, 22, "pipe_vertical_copper"}};

struct Total {
    const char* name;
    const char* icon;
    const char* caption;
};

/// The bonuses that a battle reads; the tree sells no other.
constexpr Total Totals[] = {{"Attack", "icon_skilltree_atk", "Damage"},
                            {"HitPoints", "icon_skilltree_hp", "Turret HP"},
                            {"Income", "icon_skilltree_income", "Gold per wave"}};

/// The order of the frames that a row's images take: node later, node bought, stage later, stage
/// bought, node now, stage now.
constexpr const char* FrameSprites[] = {"skill_node",       "skill_node_owned",
                                        "skill_stage",      "skill_stage_owned",
                                        "skill_node_ready", "skill_stage_ready"};

Label& AddTotal(Parent row, const Total& total) {
    SceneObject& cell = AddGroup(row, total.name, Sized(330, TotalsHeight));
    AddIcon(cell, "Icon", LeftCenter(12, 96, 96), total.icon);
    AddText(cell, "Caption", At(118, 18, 200, 36), total.caption, text::Muted.Sized(28).Left());
    return AddText(cell, "Value", At(118, 54, 200, 58), "0", text::Counter.Sized(48).Left());
}

void AddTotals(UISkillTree& tree, Parent content) {
    Image& panel =
        AddPanel(content, "Totals", AcrossTop(TotalsTop, TotalsHeight, 24), Surface::Dark);
    RowLayout& row = AddRow(panel, "Bonuses", Stretched(), 0);
    tree.dmgText = AddTotal(row, Totals[0]);
    tree.hpText = AddTotal(row, Totals[1]);
    tree.incomeText = AddTotal(row, Totals[2]);
}

SceneObject& AddGuideLine(Parent content, const Line& line) {
    const Place place{
        .anchorMin = {line.x, 0}, .anchorMax = {line.x, 1}, .sizeDelta = {line.width, 0}};
    Image& pipe = AddPicture(content, line.name, place, line.sprite);
    // Sliced lengthwise, so its ends keep to the pipe's width.
    if (pipe.sprite) pipe.borderScale = line.width / pipe.sprite->size.x;
    pipe.Object().Add<LayoutItem>().ignored = true;
    return pipe.Object();
}

/// The node: a round badge that is its own buy button, with its price or bonus on a pill beneath.
void AddNodeView(UICommonComp& row, Parent parent) {
    SceneObject& view = AddGroup(parent, "Node", Centered(NodeSide, NodeSide, 0, -26));
    const Pressable badge = AddPressable(view, "BtnSkill", Stretched());
    Image& frame = AddPicture(badge.face, "Frame", Stretched(), FrameSprites[0]);
    Image& icon = AddIcon(badge.face, "Icon", Stretched(NodeSide * 0.22f), "");
    SceneObject& bought =
        AddIcon(badge.face, "Bought", AtBottomRight(-6, -2, 64, 64), "icon_check").Object();

    SceneObject& plate = AddGroup(parent, "PricePlate", Centered(220, 70, 0, 86));
    const Sign pill = AddPill(plate, "Price", Stretched(), "");
    pill.label.style.size = 40;

    row.listGameObject[0] = view;
    row.listGameObject[1] = bought;
    row.listGameObject[4] = plate;
    row.listImg[0] = frame;
    row.listImg[1] = icon;
    row.listText[0] = pill.label;
    row.listButton[0] = badge.button;
}

/// One special piece of a stage: its portrait on a lit slot, and its name.
void AddStageItem(Parent list) {
    SceneObject& item = AddGroup(list, "Item", Sized(StageItemWidth, 124));
    auto& parts = item.Add<UICommonComp>();
    Image& slot = AddPanel(item, "Slot", LeftCenter(0, 124, 124), Surface::LitSlot);
    parts.listImg = {AddIcon(slot, "Icon", Stretched(8), "")};
    parts.listText = {
        AddText(item, "Name", Stretched(140, 0, 0, 0), "", text::Body.Sized(34).Left().Wrapped())};
}

/// The stage: a wide plate that clamps onto the side feeds, with the pieces that it unlocks and
/// the button that buys it.
void AddStageView(UICommonComp& row, Parent parent) {
    SceneObject& view = AddGroup(parent, "Stage", Centered(StageWidth, StageHeight));
    for (const float side : {0.0f, 1.0f}) {
        const Place clamp{
            .anchorMin = {side, 0.5f}, .anchorMax = {side, 0.5f}, .sizeDelta = {34, 96}};
        AddPicture(view, "Clamp", clamp, "rail_clamp");
    }
    Image& frame = AddPicture(view, "Frame", Stretched(), FrameSprites[2]);
    AddText(frame, "Caption", At(48, 22, 400, 40), "NEW SPECIALS", text::Accent.Sized(30).Left());
    RowLayout& items = AddRow(frame, "Items", At(40, 72, StageItemsWidth, 130), StageItemSpacing);
    items.alignment = {0, 0.5f};
    AddStageItem(items);
    const TextButton buy = AddButton(frame, "BtnStage", RightCenter(40, 272, 128), Hue::Slate, "");
    buy.caption.style.size = 46;
    SceneObject& bought =
        AddIcon(frame, "Bought", AtRight(-18, -18, 76, 76), "icon_check").Object();

    row.listGameObject[2] = view;
    row.listGameObject[3] = bought;
    row.listGameObject[6] = items.Object();
    row.listImg[2] = frame;
    row.listText[1] = buy.caption;
    row.listButton[1] = buy.button;
}

SceneObject& AddComingSoonView(Parent parent) {
    Image& plate = Greyed(
        AddPicture(parent, "ComingSoon", Centered(StageWidth, StageHeight), FrameSprites[2]));
    AddIcon(plate, "Padlock", LeftCenter(70, 104, 104), "icon_lock");
    AddText(plate, "Caption", Stretched(200, 0, 60, 0), "COMING SOON", text::Heading.Sized(56));
    return plate.Object();
}

/// Row i of the list shows row i of the tree. The start valve is covered by every row but a root.
void AddRowTemplate(Parent content) {
    SceneObject& item = AddGroup(content, "Skill", Sized(1080, RowHeight));
    auto& row = item.Add<UICommonComp>();
    row.listGameObject.resize(7);
    row.listImg.resize(3);
    row.listText.resize(2);
    row.listButton.resize(2);
    for (const char* sprite : FrameSprites) row.listSprites.push_back(LoadSprite(sprite));

    AddIcon(item, "Start", Centered(150, 150), "piece_start");
    AddNodeView(row, item);
    AddStageView(row, item);
    row.listGameObject[5] = AddComingSoonView(item);
    for (const int part : {0, 2, 4, 5}) row.listGameObject[part]->SetActive(false);
}

}  // namespace

SceneObject& AddSkillTreePage() {
    SceneObject& canvas = CreateCanvas("SkillTree", order::Page);
    SceneObject& page = AddGroup(canvas, "SkillTreePage");
    auto& tree = page.Add<UISkillTree>();
    SceneObject& content = AddGroup(page, "Content");
    tree.uiContent = content;
    AddBackdrop(content);
    AddSectionHead(content, "Head", AcrossTop(HeadTop, 88, 24), "SKILL TREE");
    AddTotals(tree, content);

    const ScrollArea list =
        AddScrollList(content, "Tree", Stretched(0, ListTop, 0, TabBarHeight), 0);
    tree.viewport = list.view.Object();
    tree.scrollRect = list.view;
    tree.skillRect = list.content;
    AddRowTemplate(list.content);
    tree.left_vertical = AddGuideLine(list.content, Lines[0]);
    tree.middle_vertical = AddGuideLine(list.content, Lines[1]);
    tree.right_vertical = AddGuideLine(list.content, Lines[2]);

    page.SetActive(false);
    return page;
}

}  // namespace game
