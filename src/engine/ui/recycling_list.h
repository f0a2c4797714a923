#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// What a recycling list places: its items one below the other, all of one height.
struct ListParams {
    Padding padding;
    float spacing = 0;
    /// The height of each item.
    float itemSize = 100;
};

/// One view of a recycling list, bound to one item at a time.
class ListItemView {
public:
    virtual ~ListItemView() = default;

    Ref<SceneObject> root;
    /// The item it shows; -1 while it waits in the bin.
    int itemIndex = -1;
};

/// A vertical list of many items that has views for only those in sight. As the list scrolls, the
/// views of items that leave the viewport go to a bin, unseen, and come back for those that enter
/// it, so a list of 100,000 items holds about as many views as fit in its viewport.
///
/// It sits on the object of a `ScrollView`, added after it, and owns that view's content: it
/// sizes it to the whole list, and whatever else is under it goes when the list starts. A
/// subclass says how a view is made and filled; the list makes, places and binds the views as
/// they come into sight, at the list's start and in every frame from then on. It runs on real
/// time.
class RecyclingList : public Component {
public:
    RecyclingList() = default;
    /// A copy starts with no views.
    RecyclingList(const RecyclingList& original);
    ~RecyclingList() override;

    /// True once the list has started; before that, only `ResetItems` may be called.
    bool IsInitialized() const { return initialized; }
    int ItemsCount() const { return count; }
    /// Rebinds every view in sight. Negative counts are 0.
    void ResetItems(int itemsCount);

    /// The views in sight, from the top.
    int VisibleItemsCount() const { return static_cast<int>(visible.size()); }
    ListItemView& VisibleItem(int visibleIndex) const { return *visible.at(visibleIndex); }
    /// Null when the item is out of sight.
    ListItemView* VisibleItemFor(int itemIndex) const;
    /// Those in sight and those in the bin.
    int ViewsCount() const { return VisibleItemsCount() + static_cast<int>(bin.size()); }

    /// Scrolls as near as the ends allow to where the point `itemPivot` of the item (0 its top,
    /// 1 its bottom) meets the point `gravity` of the viewport (0 its top, 1 its bottom).
    void ScrollTo(int itemIndex, float gravity = 0, float itemPivot = 0);
    /// The same over `seconds` of real time, eased. `onProgress` hears the progress of every step,
    /// exactly 1 at the last; returning false stops the scroll there. It replaces a smooth scroll
    /// under way, and a drag on the list stops it.
    void SmoothScrollTo(int itemIndex, float seconds, float gravity = 0, float itemPivot = 0,
                        std::function<bool(float progress)> onProgress = {});
    bool IsSmoothScrolling() const { return smooth != nullptr; }

protected:
    virtual ListParams& Parameters() = 0;
    /// A new view, with its root made under `content`. The list places and binds it.
    virtual std::unique_ptr<ListItemView> CreateViewsHolder(int itemIndex) = 0;
    /// Fills a new or recycled view for its `itemIndex`.
    virtual void UpdateViewsHolder(ListItemView& view) = 0;

    void OnStart() override;
    void OnUpdate() override;

    RectTransform& Content() const { return *scroll->content; }

private:
    struct SmoothScroll {
        double from;
        double to;
        float seconds;
        float elapsed = 0;
        std::function<bool(float)> onProgress;
    };

    /// How far the viewport's top lies below the content's.
    double Scrolled() const;
    double Stride() { return Parameters().itemSize + Parameters().spacing; }
    double TopOf(int itemIndex) { return Parameters().padding.top + itemIndex * Stride(); }
    double ContentHeight();
    double ViewportHeight() const;
    /// The offset at which the item's point meets the viewport's, within the ends.
    double OffsetFor(int itemIndex, float gravity, float itemPivot);
    void SetScrolled(double offset);
    void RunSmoothScroll();
    /// Binds the views to the items in sight; `rebind` fills those that stay anew too.
    void Refresh(bool rebind);
    void Place(ListItemView& view);

    Ref<ScrollView> scroll;
    int count = 0;
    bool initialized = false;
    std::vector<std::unique_ptr<ListItemView>> visible;
    std::vector<std::unique_ptr<ListItemView>> bin;
    std::unique_ptr<SmoothScroll> smooth;
};

/// What a recycling grid places: rows of cells from the top left, made from `cellTemplate`. The
/// list's `itemSize` is the cells' height and its `spacing` lies between rows.
struct GridParams : ListParams {
    Template cellTemplate;
    float cellWidth = 100;
    float cellSpacing = 0;
    /// 0 for as many as fit when the grid starts.
    int columns = 0;
};

/// One cell of a recycling grid.
class GridCellView {
public:
    virtual ~GridCellView() = default;

    Ref<SceneObject> root;
    /// The cell's item; -1 while it lies past the last item.
    int itemIndex = -1;
};

/// A row of a recycling grid, whose cells it makes all at once.
class GridRowView : public ListItemView {
public:
    std::vector<std::unique_ptr<GridCellView>> cells;
};

/// A recycling list whose items are rows of cells; a row past the last item hides the cells it
/// does not need. `VisibleItemsCount`, `VisibleItem` and `VisibleItemFor` speak of rows;
/// `ResetItems`, `ItemsCount`, `ScrollTo` and `SmoothScrollTo` of cells.
class RecyclingGrid : public RecyclingList {
public:
    void ResetItems(int cellsCount);
    int ItemsCount() const { return cells; }
    /// Known once the grid has started.
    int CellsPerGroup() const { return columns; }
    /// The row that holds the cell.
    int GroupOf(int cellIndex) const { return cellIndex / std::max(columns, 1); }
    void ScrollTo(int cellIndex, float gravity = 0, float itemPivot = 0);
    void SmoothScrollTo(int cellIndex, float seconds, float gravity = 0, float itemPivot = 0,
                        std::function<bool(float progress)> onProgress = {});

protected:
    GridParams& Parameters() override = 0;
    /// A new cell, without its root: the grid makes that from the template.
    virtual std::unique_ptr<GridCellView> CreateCellViewsHolder() = 0;
    /// Fills a cell for its `itemIndex`.
    virtual void UpdateCellViewsHolder(GridCellView& cell) = 0;

    void OnStart() override;
    std::unique_ptr<ListItemView> CreateViewsHolder(int groupIndex) override;
    void UpdateViewsHolder(ListItemView& view) final;

private:
    int GroupsFor(int cellsCount) const;

    int cells = 0;
    int columns = 1;
};

}  // namespace engine
