/*
 * Shows a long list with only as many item views as fit on the screen, by reusing those that
 * scroll out of it. The content is sized for all items, and `Refresh` finds from its position
 * which indices show, moves other views to a bin and fills the gaps from there. Starting, a new
 * count, a jump and the update in each frame all end in `Refresh`. The grid builds on this by
 * making each row of cells one list item, so it converts cell indices to row indices before it
 * calls the list.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"

namespace engine {

// A copy takes over the count but none of the views or a running smooth scroll, which belong to
// the original.
RecyclingList::RecyclingList(const RecyclingList& original)
    : Component(original), count(original.count) {}

RecyclingList::~RecyclingList() = default;

void RecyclingList::ResetItems(int itemsCount) {
    count = std::max(itemsCount, 0);
    // Before the start only the count is kept; `OnStart` calls this again with it.
    if (!initialized) return;
    Content().SetSizeDelta({0, static_cast<float>(ContentHeight())});
    // The same index may now stand for other data, so views that stay are filled again too.
    Refresh(true);
}

// Gives null for an item that is out of sight, since only visible items have a view.
ListItemView* RecyclingList::VisibleItemFor(int itemIndex) const {
    for (const auto& view : visible) {
        if (view->itemIndex == itemIndex) return view.get();
    }
    return nullptr;
}

void RecyclingList::ScrollTo(int itemIndex, float gravity, float itemPivot) {
    if (!initialized) return;
    smooth.reset();
    SetScrolled(OffsetFor(itemIndex, gravity, itemPivot));
    Refresh(false);
}

// Only notes the way to go; `OnUpdate` moves along it. The target is worked out once, here, and a
// smooth scroll already under way is replaced without a last call to its callback.
void RecyclingList::SmoothScrollTo(int itemIndex, float seconds, float gravity, float itemPivot,
                                   std::function<bool(float)> onProgress) {
    if (!initialized) return;
    smooth =
        std::make_unique<SmoothScroll>(SmoothScroll{.from = Scrolled(),
                                                    .to = OffsetFor(itemIndex, gravity, itemPivot),
                                                    .seconds = seconds,
                                                    .onProgress = std::move(onProgress)});
}

void RecyclingList::OnStart() {
    scroll = Get<ScrollView>();
    if (!scroll || !scroll->content) throw std::logic_error("a recycling list needs a scroll view");
    RectTransform& content = Content();
    for (const Ref<SceneObject>& child : content.Object().Children()) DestroyNow(child);
    // The content spans its parent's width and hangs from the top edge, so its anchored y is the
    // distance scrolled: 0 at the top and growing downwards through the list. `Scrolled` and
    // `SetScrolled` rely on this.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    // Must come before `ResetItems`, which would otherwise return without building anything.
    initialized = true;
    ResetItems(count);
}

void RecyclingList::OnUpdate() {
    if (!initialized || !scroll->content) return;
    if (smooth) RunSmoothScroll();
    Refresh(false);
}

double RecyclingList::Scrolled() const {
    return Content().AnchoredPosition().y;
}

double RecyclingList::ContentHeight() {
    const ListParams& params = Parameters();
    // Each item counts with the gap after it, and the last gap is taken off again: 3 items with a
    // stride of 110 and spacing of 10 take 320, plus the padding.
    return params.padding.top + params.padding.bottom + count * Stride() -
           (count > 0 ? params.spacing : 0);
}

double RecyclingList::ViewportHeight() const {
    return Content().Object().Parent()->Rect().Size().y;
}

// Brings the point `itemPivot` of the item to the point `gravity` of the viewport, both measured
// from the top. An item at 1000 of size 100, with 0.5 for both and a viewport of 600, gives 1000 +
// 50 - 300 = 750. Content shorter than the viewport stays at 0.
double RecyclingList::OffsetFor(int itemIndex, float gravity, float itemPivot) {
    const double wanted =
        TopOf(itemIndex) + itemPivot * Parameters().itemSize - gravity * ViewportHeight();
    return std::clamp(wanted, 0.0, std::max(ContentHeight() - ViewportHeight(), 0.0));
}

void RecyclingList::SetScrolled(double offset) {
    Content().SetAnchoredPosition({0, static_cast<float>(offset)});
    scroll->StopMovement();
}

void RecyclingList::RunSmoothScroll() {
    // The player's drag wins: the smooth scroll is dropped, and its callback is not called again.
    if (scroll->IsDragging()) {
        smooth.reset();
        return;
    }
    smooth->elapsed += Time::RealDelta();
    // A duration of 0 or less arrives in the first step, without a division by zero.
    const float progress =
        smooth->seconds > 0 ? std::min(smooth->elapsed / smooth->seconds, 1.0f) : 1.0f;
    const float eased = EaseValue(Ease::OutQuad, progress);
    SetScrolled(smooth->from + (smooth->to - smooth->from) * eased);
    // The callback may start another smooth scroll, which must survive this one's end.
    std::function<bool(float)> onProgress = smooth->onProgress;
    // Serves only for comparison and must not be dereferenced, as the scroll may be gone by then.
    const SmoothScroll* current = smooth.get();
    if (progress >= 1) smooth.reset();
    // The callback gets the plain share of the time, not the eased one. Returning false stops the
    // scroll early.
    const bool goOn = !onProgress || onProgress(progress);
    if (!goOn && progress < 1 && smooth.get() == current) smooth.reset();
}

void RecyclingList::Refresh(bool rebind) {
    const ListParams& params = Parameters();
    const double top = Scrolled();
    const double bottom = top + ViewportHeight();
    int first = 0;
    // This empty range stays if there is nothing to show, and sends every view to the bin.
    int last = -1;
    if (count > 0 && params.itemSize > 0 && Stride() > 0) {
        first = std::max(0, static_cast<int>(std::floor((top - params.padding.top) / Stride())));
        // If only the gap after an item still shows, the item is skipped. With a stride of 110,
        // items of 100 and no padding, a top of 215 first gives item 1, but that ends at 210, so
        // item 2 is first.
        if (first < count && TopOf(first) + params.itemSize <= top) ++first;
        const double lastTop = std::floor((bottom - params.padding.top) / Stride());
        // The limit is applied before the conversion, so a far position cannot overflow the int.
        last = static_cast<int>(std::min<double>(count - 1, lastTop));
        if (last >= first && TopOf(last) >= bottom) --last;
    }

    // `visible` is in ascending order and the views that stay keep it, which lets the loop below
    // match them in a single pass. Going from items 3 to 6 to items 5 to 8 keeps 5 and 6, and
    // gives the views of 4 and 3 to 7 and 8.
    std::vector<std::unique_ptr<ListItemView>> staying;
    for (auto& view : visible) {
        if (view->itemIndex >= first && view->itemIndex <= last) {
            staying.push_back(std::move(view));
        } else {
            view->itemIndex = -1;
            view->root->SetActive(false);
            bin.push_back(std::move(view));
        }
    }
    visible.clear();
    auto kept = staying.begin();
    for (int index = first; index <= last; ++index) {
        if (kept != staying.end() && (*kept)->itemIndex == index) {
            visible.push_back(std::move(*kept++));
            if (rebind) UpdateViewsHolder(*visible.back());
            continue;
        }
        std::unique_ptr<ListItemView> view;
        if (!bin.empty()) {
            view = std::move(bin.back());
            bin.pop_back();
            view->root->SetActive(true);
        } else {
            view = CreateViewsHolder(index);
            if (!view || !view->root) throw std::logic_error("a list item came without a view");
        }
        view->itemIndex = index;
        Place(*view);
        visible.push_back(std::move(view));
        // The view is already listed here, so `VisibleItemFor` finds it while it is being filled.
        UpdateViewsHolder(*visible.back());
    }
}

void RecyclingList::Place(ListItemView& view) {
    const ListParams& params = Parameters();
    RectTransform& rect = view.root->Rect();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // The anchors stretch the item across the content, so the size delta is what to take off the
    // width. Paddings of 20 left and 10 right make it 30 narrower and move its centre 5 to the
    // right.
    rect.SetSizeDelta({-(params.padding.left + params.padding.right), params.itemSize});
    rect.SetAnchoredPosition({(params.padding.left - params.padding.right) / 2,
                              -static_cast<float>(TopOf(view.itemIndex))});
}

void RecyclingGrid::ResetItems(int cellsCount) {
    // Set before the base call, which fills the rows and reads `cells` to hide those left over.
    cells = std::max(cellsCount, 0);
    RecyclingList::ResetItems(GroupsFor(cells));
}

void RecyclingGrid::ScrollTo(int cellIndex, float gravity, float itemPivot) {
    RecyclingList::ScrollTo(GroupOf(cellIndex), gravity, itemPivot);
}

void RecyclingGrid::SmoothScrollTo(int cellIndex, float seconds, float gravity, float itemPivot,
                                   std::function<bool(float)> onProgress) {
    RecyclingList::SmoothScrollTo(GroupOf(cellIndex), seconds, gravity, itemPivot,
                                  std::move(onProgress));
}

void RecyclingGrid::OnStart() {
    const GridParams& params = Parameters();
    // The columns must be settled before the base class starts, as that creates the first rows and
    // needs their number.
    columns = params.columns;
    if (columns <= 0) {
        const Ref<ScrollView> view = Get<ScrollView>();
        const float width = view && view->content
                                ? view->content->Object().Parent()->Rect().Size().x
                                : params.cellWidth;
        const float room = width - params.padding.left - params.padding.right;
        const float step = params.cellWidth + params.cellSpacing;
        // A room of 320 with cells of 100 and spacing of 10 gives 330 / 110 = 3 columns.
        columns = step > 0 ? static_cast<int>((room + params.cellSpacing) / step) : 1;
    }
    columns = std::max(columns, 1);
    RecyclingList::ResetItems(GroupsFor(cells));
    RecyclingList::OnStart();
}

// Each row is built with all its columns and tied to no index, so it can be reused for any group;
// `UpdateViewsHolder` assigns the cells.
std::unique_ptr<ListItemView> RecyclingGrid::CreateViewsHolder(int /*groupIndex*/) {
    const GridParams& params = Parameters();
    if (!params.cellTemplate) throw std::logic_error("a recycling grid needs a cell template");
    auto row = std::make_unique<GridRowView>();
    row->root = AddWidget(Content().Object(), "Row");
    const float step = params.cellWidth + params.cellSpacing;
    for (int column = 0; column < columns; ++column) {
        std::unique_ptr<GridCellView> cell = CreateCellViewsHolder();
        cell->root = Instantiate(*params.cellTemplate, *row->root);
        RectTransform& rect = cell->root->Rect();
        rect.SetAnchor({0.5f, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSize({params.cellWidth, params.itemSize});
        // Centres the cells on the row: with a step of 110, three stand at -110, 0 and 110, and
        // two at -55 and 55.
        rect.SetAnchoredPosition({(column - (columns - 1) / 2.0f) * step, 0});
        row->cells.push_back(std::move(cell));
    }
    return row;
}

void RecyclingGrid::UpdateViewsHolder(ListItemView& view) {
    // The cast relies on `CreateViewsHolder` making every row a `GridRowView`.
    const auto& row = static_cast<GridRowView&>(view).cells;
    for (int column = 0; column < static_cast<int>(row.size()); ++column) {
        GridCellView& cell = *row[column];
        const int index = view.itemIndex * columns + column;
        // The last row may be partly filled: of 10 cells in 4 columns, row 2 covers 8 to 11, so
        // its last two are hidden and get index -1.
        const bool used = index < cells;
        cell.itemIndex = used ? index : -1;
        cell.root->SetActive(used);
        if (used) UpdateCellViewsHolder(cell);
    }
}

int RecyclingGrid::GroupsFor(int cellsCount) const {
    // Rounds up, so that a partly filled row counts: 10 cells in 4 columns give 13 / 4 = 3.
    return (cellsCount + columns - 1) / std::max(columns, 1);
}

}  // namespace engine
