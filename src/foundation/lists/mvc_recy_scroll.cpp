/*
 * Drives a recycling list and reports new items, refills and selections to the screen through one
 * event. UpdateCellData starts a routine that waits for the list, resets its entries and, if
 * asked, jumps to one. The selecting methods write parameters.currentIndex and let ShowSelection
 * scroll to it. OnUpdate overwrites that field from the middle view, but only while some entries
 * are out of sight.
 */
#include "foundation/lists/mvc_recy_scroll.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace game::Frameworks::MVC {

void MVCRecyScrollItem::OnSelected() {
    if (m_Context) m_Context->OnSelected(*this);
}

void MVCRecyScrollItem::SetContext(MVCRecyScroll& context) {
    m_Context = context;
}

void MVCRecyScroll::UpdateCellData(int count, int startIndex) {
    UpdateCellData(count, startIndex, true);
}

void MVCRecyScroll::UpdateCellData(int count, int startIndex, bool rescroll) {
    StartRoutine(UpdateCellDataYield(count, startIndex, rescroll));
}

engine::Routine MVCRecyScroll::UpdateCellDataYield(int count, int startIndex) {
    return UpdateCellDataYield(count, startIndex, true);
}

engine::Routine MVCRecyScroll::UpdateCellDataYield(int count, int startIndex, bool rescroll) {
    while (!IsInitialized()) co_await engine::NextFrame();
    ResetItems(std::max(count, 0));
    // Comes after the reset, so that startIndex is looked up among the new entries. The jump
    // itself does not write currentIndex.
    if (rescroll) ScrollTo(startIndex, parameters.gravity, parameters.itemPivotToUse);
    co_await engine::NextFrame();
}

void MVCRecyScroll::OnSelected(MVCRecyScrollItem& item) {
    Notify("select", {this, &item, item.itemIndex});
}

void MVCRecyScroll::SmoothScrollTo(int index, std::function<void()> onDone) {
    RecyclingList::SmoothScrollTo(index, SmoothScrollSeconds(parameters.duration),
                                  parameters.gravity, parameters.itemPivotToUse,
                                  CallOnArrival(std::move(onDone)));
}

void MVCRecyScroll::SelectNextCell(bool loop) {
    const int count = ItemsCount();
    int& current = parameters.currentIndex;
    if (!loop) {
        // In an empty list count - 1 is -1, so a selection of 0 returns here too.
        if (current >= count - 1) return;
        ++current;
    } else {
        // With 5 entries, 4 wraps to 10 % 5 = 0. The test on count avoids a modulo by zero.
        current = count > 0 ? (count + current + 1) % count : current + 1;
    }
    ShowSelection();
}

void MVCRecyScroll::SelectPreviousCell(bool loop) {
    const int count = ItemsCount();
    int& current = parameters.currentIndex;
    if (!loop) {
        if (current <= 0) return;
        --current;
    } else {
        // Adding the count keeps the left side from going negative: with 5 entries, 0 wraps to 4 %
        // 5 = 4.
        current = count > 0 ? (count + current - 1) % count : current - 1;
    }
    ShowSelection();
}

void MVCRecyScroll::SelectCellIndex(int index) {
    if (index < 0 || index >= ItemsCount()) return;
    parameters.currentIndex = index;
    ShowSelection();
    // The selection is stored either way, but it is announced only if the entry has a view right
    // now; the scroll begun above is not waited for.
    if (engine::ListItemView* view = VisibleItemFor(index))
        OnSelected(static_cast<MVCRecyScrollItem&>(*view));
}

std::unique_ptr<engine::ListItemView> MVCRecyScroll::CreateViewsHolder(int /*itemIndex*/) {
    if (!parameters.itemPrefab) throw std::logic_error("the list has no item prefab");
    auto item = std::make_unique<MVCRecyScrollItem>();
    item->root = engine::Instantiate(*parameters.itemPrefab, Content().Object());
    item->root->SetActive(true);
    item->SetContext(*this);
    // Sent last, since a handler may search the root and wire a click to OnSelected, which needs
    // the context. It gets a plain pointer; ownership goes to the caller.
    Notify("createcell", {this, item.get()});
    return item;
}

void MVCRecyScroll::UpdateViewsHolder(engine::ListItemView& view) {
    Notify("updateContent", {this, static_cast<MVCRecyScrollItem*>(&view), view.itemIndex});
}

void MVCRecyScroll::OnUpdate() {
    RecyclingList::OnUpdate();
    const int shown = VisibleItemsCount();
    if (shown > 0 && ItemsCount() > shown) {
        // With 5 views showing entries 3 to 7, view 5 / 2 = 2 is entry 5. A list that fits in
        // sight keeps the selection it was given.
        parameters.currentIndex = VisibleItem(shown / 2).itemIndex;
    }
}

void MVCRecyScroll::Notify(const char* what, const NotificationData& data) {
    if (!OnNotificationRecyScrollView) return;
    OnNotificationRecyScrollView(fmt::format("{0}@{1}", m_Notification, what), data);
}

void MVCRecyScroll::ShowSelection() {
    if (ItemsCount() > VisibleItemsCount()) SmoothScrollTo(parameters.currentIndex);
}

}  // namespace game::Frameworks::MVC
