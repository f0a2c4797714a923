/*
 * Two sample screens, one over a list wrapper and one over a grid wrapper, that fill their views
 * from listData. OnStart prepares the data and attaches OnNotification, and Reload passes on the
 * number of entries. The wrapper then calls back by name: a new view gets its button wired, and a
 * refill loads the entry at the given index. listData must not shrink below the count last passed,
 * as at() throws outside it.
 */
#include "foundation/lists/recy_view_examples.h"

#include <any>

#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace game {

using Frameworks::MVC::MVCRecyScrollGridItem;
using Frameworks::MVC::MVCRecyScrollItem;
using Frameworks::MVC::NotificationData;

namespace {

constexpr int ListEntries = 5;
constexpr int GridEntries = 9;

/// The button of an item's view, which selects the item.
template <class Item>
void SelectOnClick(Item& item) {
    // A view without a button is left unwired. The click handler refers to the item itself, so the
    // item must still exist when a click arrives.
    if (const engine::Ref<engine::Button> button =
            item.root->template GetInChildren<engine::Button>())
        button->OnClick.Add(item.root.Get(), [&item] { item.OnSelected(); });
}

}  // namespace

void RecyListViewExamp::Reload() {
    // The false leaves out the jump to entry 0 when the list is reloaded.
    mvcRecyScroll->UpdateCellData(static_cast<int>(listData.size()), 0, false);
}

void RecyListViewExamp::OnStart() {
    listData.clear();
    for (int i = 1; i <= ListEntries; ++i) listData.push_back(fmt::format("examp data comp {}", i));
    // Attached before Reload, so that the notifications of the first fill find their handler.
    mvcRecyScroll->OnNotificationRecyScrollView.Add(this, &RecyListViewExamp::OnNotification);
    if (mvcRecyScroll->Object().IsActive()) Reload();
}

void RecyListViewExamp::OnDestroy() {
    // The wrapper may be gone before this screen is, so the reference is tested first.
    if (mvcRecyScroll)
        mvcRecyScroll->OnNotificationRecyScrollView.Remove(this,
                                                           &RecyListViewExamp::OnNotification);
}

void RecyListViewExamp::OnNotification(const std::string& name, const NotificationData& data) {
    // The part before the @ must equal the wrapper's m_Notification; a name that matches neither
    // branch is ignored.
    if (name == "recy_listview_examp@createcell") {
        SelectOnClick(*std::any_cast<MVCRecyScrollItem*>(data.at(1)));
    } else if (name == "recy_listview_examp@updateContent") {
        const auto& item = *std::any_cast<MVCRecyScrollItem*>(data.at(1));
        const int index = std::any_cast<int>(data.at(2));
        item.root->Get<RecyListViewItemCompExamp>()->LoadData(listData.at(index));
    }
}

void RecyGridViewExamp::Reload() {
    // At error level on purpose, so that every build shows how many entries the grid got.
    engine::LogError("count: {}", listData.size());
    RecyScrollGrid->UpdateCellData(static_cast<int>(listData.size()));
}

void RecyGridViewExamp::OnStart() {
    // Removing first keeps the handler from being attached twice if this runs again, which would
    // handle each notification twice.
    RecyScrollGrid->OnNotificationRecyGridScrollView.Remove(this,
                                                            &RecyGridViewExamp::OnNotification);
    RecyScrollGrid->OnNotificationRecyGridScrollView.Add(this, &RecyGridViewExamp::OnNotification);
    listData.assign(GridEntries, "examp data");
}

void RecyGridViewExamp::OnNotification(const std::string& name, const NotificationData& data) {
    if (name == "recy_gridview@createcell") {
        // Position 0, not 1 as for the list: the grid sends a new cell without the wrapper.
        SelectOnClick(*std::any_cast<MVCRecyScrollGridItem*>(data.at(0)));
    } else if (name == "recy_gridview@updateContent") {
        const auto& cell = *std::any_cast<MVCRecyScrollGridItem*>(data.at(1));
        const int index = std::any_cast<int>(data.at(2));
        cell.root->Get<RecyGridViewItemCompExamp>()->LoadUI(listData.at(index));
    }
}

}  // namespace game
