#pragma once

#include <functional>
#include <string>

#include "engine/ui/recycling_list.h"
#include "foundation/lists/mvc_item_parts.h"
#include "foundation/lists/mvc_scroll_selection.h"

namespace game::Frameworks::MVC {

class MVCRecyGridScroll;

/// How a grid wrapper places its cells, and where selecting one scrolls to.
struct MVCRecyGridParams : engine::GridParams, MVCScrollSelection {};

/// One cell of a grid wrapper.
class MVCRecyScrollGridItem : public engine::GridCellView, public MVCItemParts {
public:
    engine::Ref<MVCRecyGridScroll> m_Context;

    /// Has the wrapper, while it exists, announce this cell as selected.
    void OnSelected();
    void SetContext(MVCRecyGridScroll& context);
    /// The child "Views" of the cell; empty when there is none.
    engine::Ref<engine::RectTransform> GetViews() const;
};

/// A recycling grid that tells the screen, through `OnNotificationRecyGridScrollView`:
/// - "@createcell" with [the cell] for each cell of a new row, for the screen to wire;
/// - "@updateContent" with [the wrapper, the cell, the entry index] when a cell is to show an
///   entry;
/// - "@select" with [the wrapper, the cell, the entry index] when a cell is selected.
/// While it scrolls, the first cell of the middle row in sight becomes the selection, unless the
/// selection lies in that row already.
class MVCRecyGridScroll : public engine::RecyclingGrid {
public:
    std::string m_Notification;
    engine::Event<const std::string&, const NotificationData&> OnNotificationRecyGridScrollView;
    MVCRecyGridParams parameters;

    virtual void Reset() {}
    /// Once the grid has started: that many entries, and a smooth scroll to the first.
    virtual void UpdateCellData(int count);
    virtual engine::Routine UpdateCellDataYield(int count);
    /// Announces the cell as selected.
    virtual void OnSelected(MVCRecyScrollGridItem& cell);
    /// Over `duration`, kept within 0.01 to 9 seconds; `onDone` runs when it arrives.
    virtual void SmoothScrollTo(int index, std::function<void()> onDone = {});
    /// Both wrap around, and scroll to the new selection.
    virtual void SelectNextCell();
    virtual void SelectPreviousCell();
    virtual int GetSelectedIndex() const { return parameters.currentIndex; }

protected:
    engine::GridParams& Parameters() override { return parameters; }
    std::unique_ptr<engine::GridCellView> CreateCellViewsHolder() override;
    std::unique_ptr<engine::ListItemView> CreateViewsHolder(int groupIndex) override;
    void UpdateCellViewsHolder(engine::GridCellView& cell) override;
    void OnUpdate() override;

private:
    void Notify(const char* what, const NotificationData& data);
};

}  // namespace game::Frameworks::MVC
