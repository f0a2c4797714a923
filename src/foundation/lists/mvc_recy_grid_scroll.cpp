/*
 * Drives a recycling grid and reports new cells, refills and selections to the screen through one
 * event. UpdateCellData starts a routine that waits for the grid, resets its entries and scrolls
 * to the first. The step methods write parameters.currentIndex and scroll to it, while OnUpdate
 * may rewrite the same field from the rows in sight.
 */
#include "foundation/lists/mvc_recy_grid_scroll.h"

#include <algorithm>

namespace game::Frameworks::MVC {

void MVCRecyScrollGridItem::OnSelected() {
    if (m_Context) m_Context->OnSelected(*this);
}

void MVCRecyScrollGridItem::SetContext(MVCRecyGridScroll& context) {
    m_Context = context;
}

engine::Ref<engine::RectTransform> MVCRecyScrollGridItem::GetViews() const {
    // The result is empty without a root, without the child, or when the child has no rect.
    const engine::Ref<engine::SceneObject> views = root ? root->Find("Views") : nullptr;
    return views && views->HasRect() ? &views->Rect() : nullptr;
}

void MVCRecyGridScroll::UpdateCellData(int count) {
    StartRoutine(UpdateCellDataYield(count));
}

engine::Routine MVCRecyGridScroll::UpdateCellDataYield(int count) {
    while (!IsInitialized()) co_await engine::NextFrame();
    // Reached only once the grid is initialized. A negative count is taken as 0.
    ResetItems(std::max(count, 0));
    SmoothScrollTo(0);
    co_await engine::NextFrame();
}

void MVCRecyGridScroll::OnSelected(MVCRecyScrollGridItem& cell) {
    // Handlers cast the data by position and exact type, so a change of order or type here must be
    // made in them too.
    Notify("select", {this, &cell, cell.itemIndex});
}

void MVCRecyGridScroll::SmoothScrollTo(int index, std::function<void()> onDone) {
    RecyclingGrid::SmoothScrollTo(index, SmoothScrollSeconds(parameters.duration),
                                  parameters.gravity, parameters.itemPivotToUse,
                                  CallOnArrival(std::move(onDone)));
}

void MVCRecyGridScroll::SelectNextCell() {
    const int count = ItemsCount();
    int& current = parameters.currentIndex;
    // With 5 entries, 4 steps to (5 + 4 + 1) % 5 = 0. An empty grid skips the modulo, which would
    // divide by zero.
    current = count > 0 ? (count + current + 1) % count : current + 1;
    SmoothScrollTo(current);
}

void MVCRecyGridScroll::SelectPreviousCell() {
    const int count = ItemsCount();
    int& current = parameters.currentIndex;
    // The count is added first because % keeps the sign in C++: with 5 entries, 0 steps to (5 + 0
    // - 1) % 5 = 4, whereas -1 % 5 would stay -1.
    current = count > 0 ? (count + current - 1) % count : current - 1;
    SmoothScrollTo(current);
}

std::unique_ptr<engine::GridCellView> MVCRecyGridScroll::CreateCellViewsHolder() {
    auto cell = std::make_unique<MVCRecyScrollGridItem>();
    cell->SetContext(*this);
    return cell;
}

std::unique_ptr<engine::ListItemView> MVCRecyGridScroll::CreateViewsHolder(int groupIndex) {
    std::unique_ptr<engine::ListItemView> row = RecyclingGrid::CreateViewsHolder(groupIndex);
    for (const auto& cell : static_cast<engine::GridRowView&>(*row).cells) {
        // This notification carries the cell at position 0, where the other two carry the wrapper.
        // The cast relies on CreateCellViewsHolder making each cell.
        Notify("createcell", {static_cast<MVCRecyScrollGridItem*>(cell.get())});
    }
    return row;
}

void MVCRecyGridScroll::UpdateCellViewsHolder(engine::GridCellView& cell) {
    Notify("updateContent", {this, static_cast<MVCRecyScrollGridItem*>(&cell), cell.itemIndex});
}

void MVCRecyGridScroll::OnUpdate() {
    RecyclingGrid::OnUpdate();
    // The selection is an entry, as the steps and the scrolls take it, so the middle row gives its
    // first cell rather than its own index. A selection already in that row stays, or a step to
    // the next cell of the row would be undone at once.
    if (VisibleItemsCount() > 0) {
        const int middle = VisibleItem(VisibleItemsCount() / 2).itemIndex;
        int& current = parameters.currentIndex;
        // With 3 cells to a row and row 2 in the middle, a selection of 7 stays, while 4 lies in
        // row 1 and becomes 2 * 3 = 6.
        if (current < 0 || GroupOf(current) != middle) current = middle * CellsPerGroup();
    }
}

void MVCRecyGridScroll::Notify(const char* what, const NotificationData& data) {
    if (!OnNotificationRecyGridScrollView) return;
    OnNotificationRecyGridScrollView(fmt::format("{0}@{1}", m_Notification, what), data);
}

}  // namespace game::Frameworks::MVC
