/*
 * Builds two popups that scroll through 100,000 entries, one as a list and one as a grid, with
 * views that are reused as they scroll. The recycling wrapper reports by named notices: on
 * "createcell" the handler looks up a view's parts and stores them by key, on "updateContent" it
 * fills those parts for an index, and on "select" it logs the choice and shows it in the status
 * line. The arrows below move the selection and update the same line. Both popups are returned
 * closed.
 */
#include "content/scenes/edit_ui_lists.h"

#include <any>

#include "content/theme/theme.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_clip.h"
#include "foundation/helpers/game_utils_extras.h"
#include "foundation/lists/mvc_recy_grid_scroll.h"
#include "foundation/lists/mvc_recy_scroll.h"

namespace game {

namespace {

using namespace theme;
using engine::LogInfo;
using engine::SceneObject;
using Frameworks::MVC::MVCItemParts;
using Frameworks::MVC::MVCRecyGridScroll;
using Frameworks::MVC::MVCRecyScroll;
using Frameworks::MVC::MVCRecyScrollGridItem;
using Frameworks::MVC::MVCRecyScrollItem;
using Frameworks::MVC::NotificationData;

constexpr int Entries = 100'000;
constexpr engine::Vec2 PopupSize{920, 1500};
/// The well under the title, and the bar of arrows under the well.
constexpr float WellTop = 110;
// The arrows reach 64 + 112 = 176 up from the popup's bottom, which leaves 54 between them and the
// well.
constexpr float WellBottom = 230;
// With the gap a row takes 128, so the viewport of 1500 - 110 - 230 - 24 = 1136 shows nearly nine
// rows.
constexpr float RowHeight = 116;
constexpr float RowGap = 12;
// Four cells with their gaps and the padding take 4 * 196 + 5 * 14 = 854 of the well's 856. A
// slightly larger cell or gap would no longer fit four.
constexpr float CellSize = 196;
constexpr float CellGap = 14;
constexpr float ArrowSize = 112;

/// The popup, its well, and its status line between two arrows.
struct Sample {
    SceneObject& root;
    SceneObject& well;
    engine::Label& status;
    engine::Button& previous;
    engine::Button& next;
};

Sample AddSample(Parent canvas, std::string name, std::string title) {
    const Popup popup = AddPopup(canvas, std::move(name), PopupSize, std::move(title));
    auto& well =
        AddPanel(popup.panel, "Well", Stretched(32, WellTop, 32, WellBottom), Surface::Dark);
    SceneObject& arrows = AddGroup(popup.panel, "Arrows", AcrossBottom(64, ArrowSize, 56));
    engine::Button& previous =
        AddIconButton(arrows, "BtnPrevious", LeftCenter(0, ArrowSize, ArrowSize), Hue::Blue,
                      "icon_arrow_left")
            .button;
    engine::Button& next = AddIconButton(arrows, "BtnNext", RightCenter(0, ArrowSize, ArrowSize),
                                         Hue::Blue, "icon_arrow_right")
                               .button;
    // Inset by an arrow's width and 20 more on both sides, so that a text within its box stays
    // clear of the arrows.
    engine::Label& status =
        AddText(arrows, "Status", Stretched(ArrowSize + 20, 0, ArrowSize + 20, 0), "Pick an entry",
                text::Counter);
    SceneObject& root = popup.root;
    root.Add<engine::CanvasGroup>();
    root.SetActive(false);
    CloseOnClick(popup.close, root);
    return {root, well.Object(), status, previous, next};
}

/// A clipped, scrolling viewport over the well, with the wrapper on it.
template <class Wrapper>
Wrapper& AddWrapper(SceneObject& well, std::string notification) {
    SceneObject& viewport = AddGroup(well, "Viewport", Stretched(0, 12, 0, 12));
    viewport.Add<engine::RectClip>();
    viewport.Add<engine::ScrollView>().content = AddGroup(viewport, "Content").Rect();
    auto& wrapper = viewport.Add<Wrapper>();
    // The part before the "@" in the notices' names. The handlers compare whole names and ignore
    // unknown ones, so a new name here must be changed there as well, or the views stay unfilled.
    wrapper.m_Notification = std::move(notification);
    wrapper.parameters.gravity = 0.5f;
    wrapper.parameters.itemPivotToUse = 0.5f;
    return wrapper;
}

/// A template root that a wrapper copies for each view.
SceneObject& AddViewTemplate(std::string name) {
    SceneObject& root = engine::CreateTemplate(std::move(name));
    root.Add<engine::RectTransform>();
    return root;
}

// The key must have been stored with this same type on "createcell", because the result is
// dereferenced unchecked.
template <class T>
T& Part(const MVCItemParts& item, const std::string& key) {
    return *item.GetComponent<T>(key);
}

// Indices count from 0 and names from 1: index 99 is wave 100.
std::string WaveName(int index) {
    return "Wave " + GameUtils::StringThousandSeperator(index + 1);
}

std::string StatusOf(int index) {
    return WaveName(index) + " of " + GameUtils::StringThousandSeperator(Entries);
}

std::string ItemNumber(int index) {
    return "#" + GameUtils::StringThousandSeperator(index + 1);
}

/// A cream row with the wave's icon, its name and its reward, pressed as a whole.
SceneObject& ListRowTemplate() {
    SceneObject& root = AddViewTemplate("WaveRow");
    const Pressable pressable = AddPressable(root, "BtnRow", Stretched());
    auto& row = AddPanel(pressable.face, "Row", Stretched(), Surface::Cream);
    AddIcon(row, "Icon", LeftCenter(22, 72, 72), "icon_quest");
    // Leaves 18 free on either side: the icon ends at 22 + 72 = 94, and the reward begins 22 + 180
    // = 202 from the right edge.
    AddText(row, "Text", Stretched(112, 0, 220, 4), "", text::Print.Left());
    AddCounter(row, "Reward", RightCenter(22, 180, 58), "icon_reward_GO", "");
    return root;
}

// The meaning of the data depends on the notice: a new or updated view is at 1, and the index of
// an updated or selected entry is at 2.
void OnListNotice(const std::string& name, const NotificationData& data, engine::Label& status) {
    if (name == "waves@createcell") {
        // The cast has to name the exact pointer type that was stored, or std::any_cast throws.
        auto& item = *std::any_cast<MVCRecyScrollItem*>(data.at(1));
        SceneObject& row = *item.root->Find("BtnRow/Face/Row");
        // Looked up once per view and kept by key, which saves a search of the tree at every
        // update while scrolling.
        item.AddComponent("icon", row.Find("Icon")->Get<engine::Image>());
        item.AddComponent("text", row.Find("Text")->Get<engine::Label>());
        item.AddComponent("reward", row.Find("Reward")->GetInChildren<engine::Label>());
        auto& button = *item.root->Find("BtnRow")->Get<engine::Button>();
        // Added once per view, not per entry. It goes through the item and captures no index,
        // since the view shows other entries later on. The item is held by reference and has to
        // live as long as the button can be pressed.
        button.OnClick.Add(item.root.Get(), [&item] { item.OnSelected(); });
    } else if (name == "waves@updateContent") {
        const auto& item = *std::any_cast<MVCRecyScrollItem*>(data.at(1));
        const int index = std::any_cast<int>(data.at(2));
        // Sets one icon or the other at every update, as a reused view still has that of its last
        // entry. Every fifth wave gets the chest: index 4 is wave 5.
        Part<engine::Image>(item, "icon").sprite =
            engine::LoadSprite((index + 1) % 5 == 0 ? "icon_chest" : "icon_quest");
        Part<engine::Label>(item, "text").SetText(WaveName(index));
        // Rises by 15 from 15 to 300 and starts again every 20 waves: index 19 gives 300, index 20
        // gives 15.
        Part<engine::Label>(item, "reward")
            .SetText(GameUtils::StringThousandSeperator((index % 20 + 1) * 15));
    } else if (name == "waves@select") {
        const int index = std::any_cast<int>(data.at(2));
        LogInfo("List selected {}", index);
        status.SetText(StatusOf(index));
    }
}

/// The icons that the grid's cells take in turn.
std::vector<std::string> GridIcons() {
    // Goes through the names of all sprites, so it is called once, when the grid is set up, and
    // its result is kept.
    std::vector<std::string> icons;
    for (const std::string& sprite : engine::SpriteNames()) {
        if (sprite.starts_with("icon_")) icons.push_back(sprite);
    }
    return icons;
}

/// An item slot, pressed as a whole.
SceneObject& GridCellTemplate() {
    // OnGridNotice finds the parts by "BtnCell/Face/Slot", so these names have to agree with it.
    SceneObject& root = AddViewTemplate("ItemCell");
    const Pressable pressable = AddPressable(root, "BtnCell", Stretched());
    AddItemSlot(pressable.face, "Slot", Stretched(), "icon_chest", "");
    return root;
}

void OnGridNotice(const std::string& name, const NotificationData& data,
                  const std::vector<std::string>& icons, engine::Label& status) {
    if (name == "items@createcell") {
        // The new cell is at 0 here, unlike in the list's notice, where it is at 1. Updates have
        // it at 1 in both.
        auto& cell = *std::any_cast<MVCRecyScrollGridItem*>(data.at(0));
        SceneObject& slot = *cell.root->Find("BtnCell/Face/Slot");
        cell.AddComponent("icon", slot.Find("Icon")->Get<engine::Image>());
        cell.AddComponent("amount", slot.GetInChildren<engine::Label>());
        auto& button = *cell.root->Find("BtnCell")->Get<engine::Button>();
        button.OnClick.Add(cell.root.Get(), [&cell] { cell.OnSelected(); });
    } else if (name == "items@updateContent") {
        const auto& cell = *std::any_cast<MVCRecyScrollGridItem*>(data.at(1));
        const int index = std::any_cast<int>(data.at(2));
        // Wraps around the icons: with 7 of them, index 9 takes number 2. The list must hold at
        // least one, since its size is the divisor.
        Part<engine::Image>(cell, "icon").sprite =
            engine::LoadSprite(icons.at(index % icons.size()));
        Part<engine::Label>(cell, "amount").SetText(ItemNumber(index));
    } else if (name == "items@select") {
        const int index = std::any_cast<int>(data.at(2));
        LogInfo("Grid selected {}", index);
        status.SetText("Item " + ItemNumber(index));
    }
}

}  // namespace

SceneObject& AddRecyclingListSample(Parent canvas) {
    const Sample sample = AddSample(canvas, "ListSample", "100,000 WAVES");
    auto& list = AddWrapper<MVCRecyScroll>(sample.well, "waves");
    list.parameters.itemPrefab = ListRowTemplate();
    list.parameters.itemSize = RowHeight;
    list.parameters.spacing = RowGap;
    list.parameters.padding = engine::Padding::All(RowGap);
    // Taken out of the local sample so that the handlers refer to the label itself, which outlives
    // this function.
    engine::Label& status = sample.status;
    list.OnNotificationRecyScrollView.Add(
        &list, [&status](const std::string& name, const NotificationData& data) {
            OnListNotice(name, data, status);
        });
    // Comes after the template, the sizes and the listener, so that notices sent from here on
    // reach the handler. A view created unheard would have no stored parts to fill.
    list.ResetItems(Entries);
    sample.previous.OnClick.Add(&list, [&list, &status] {
        // The selection moves first and is read back afterwards, so the status shows the index
        // that the list really arrived at.
        list.SelectPreviousCell(true);
        status.SetText(StatusOf(list.GetSelectedIndex()));
    });
    sample.next.OnClick.Add(&list, [&list, &status] {
        list.SelectNextCell(true);
        status.SetText(StatusOf(list.GetSelectedIndex()));
    });
    return sample.root;
}

SceneObject& AddRecyclingGridSample(Parent canvas) {
    const Sample sample = AddSample(canvas, "GridSample", "100,000 ITEMS");
    auto& grid = AddWrapper<MVCRecyGridScroll>(sample.well, "items");
    grid.parameters.cellTemplate = GridCellTemplate();
    // The same size in both directions makes the cells square.
    grid.parameters.itemSize = CellSize;
    grid.parameters.cellWidth = CellSize;
    grid.parameters.spacing = CellGap;
    grid.parameters.cellSpacing = CellGap;
    grid.parameters.padding = engine::Padding::All(CellGap);
    engine::Label& status = sample.status;
    grid.OnNotificationRecyGridScrollView.Add(
        &grid,
        [&status, icons = GridIcons()](const std::string& name, const NotificationData& data) {
            // The icons live inside the handler, which owns its copy, while the label is held by
            // reference.
            OnGridNotice(name, data, icons, status);
        });
    grid.ResetItems(Entries);
    // Each arrow's handler takes its own copy of this, which holds just references to the grid and
    // the label. It has to run after the selection has moved.
    const auto showSelection = [&grid, &status] {
        status.SetText("Item " + ItemNumber(grid.GetSelectedIndex()));
    };
    sample.previous.OnClick.Add(&grid, [&grid, showSelection] {
        grid.SelectPreviousCell();
        showSelection();
    });
    sample.next.OnClick.Add(&grid, [&grid, showSelection] {
        grid.SelectNextCell();
        showSelection();
    });
    return sample.root;
}

}  // namespace game
