#pragma once

#include <functional>
#include <string>

#include "engine/ui/recycling_list.h"
#include "foundation/lists/mvc_item_parts.h"
#include "foundation/lists/mvc_scroll_selection.h"

/// Lets a screen drive a long recycling list or grid through one notification handler: it says
/// how many entries there are, and fills each view when the wrapper names its entry. Every
/// notification is named after the wrapper's `m_Notification`, as "rewards@updateContent".
namespace game::Frameworks::MVC {

class MVCRecyScroll;

/// How a list wrapper places its items, the view they are copied from, and where selecting one
/// scrolls to.
struct MVCRecyParams : engine::ListParams, MVCScrollSelection {
    engine::Template itemPrefab;
};

/// One view of a list wrapper.
class MVCRecyScrollItem : public engine::ListItemView, public MVCItemParts {
public:
    engine::Ref<MVCRecyScroll> m_Context;

    /// Has the wrapper, while it exists, announce this item as selected.
    void OnSelected();
    void SetContext(MVCRecyScroll& context);
};

/// A recycling list that tells the screen, through `OnNotificationRecyScrollView`:
/// - "@createcell" with [the wrapper, the item] when it makes a view, for the screen to wire;
/// - "@updateContent" with [the wrapper, the item, the entry index] when a view is to show an
///   entry;
/// - "@select" with [the wrapper, the item, the entry index] when an item is selected.
/// While it scrolls, the middle view in sight becomes the selection.
class MVCRecyScroll : public engine::RecyclingList {
public:
    std::string m_Notification;
    engine::Event<const std::string&, const NotificationData&> OnNotificationRecyScrollView;
    // Nothing reads these yet.
    bool fixedIndex = false;
    bool scrolling = false;
    MVCRecyParams parameters;

    virtual void Reset() {}
    /// Once the list has started: that many entries, and a jump to `startIndex`.
    virtual void UpdateCellData(int count, int startIndex);
    /// Jumps only when `rescroll` is set.
    virtual void UpdateCellData(int count, int startIndex, bool rescroll);
    virtual engine::Routine UpdateCellDataYield(int count, int startIndex);
    virtual engine::Routine UpdateCellDataYield(int count, int startIndex, bool rescroll);
    /// Announces the item as selected.
    virtual void OnSelected(MVCRecyScrollItem& item);
    /// Over `duration`, kept within 0.01 to 9 seconds; `onDone` runs when it arrives.
    virtual void SmoothScrollTo(int index, std::function<void()> onDone = {});
    /// Without `loop`, the last entry stays selected.
    virtual void SelectNextCell(bool loop);
    /// Without `loop`, the first entry stays selected.
    virtual void SelectPreviousCell(bool loop);
    /// Ignores an index outside the entries.
    virtual void SelectCellIndex(int index);
    virtual int GetSelectedIndex() const { return parameters.currentIndex; }

protected:
    engine::ListParams& Parameters() override { return parameters; }
    std::unique_ptr<engine::ListItemView> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(engine::ListItemView& view) override;
    void OnUpdate() override;

private:
    void Notify(const char* what, const NotificationData& data);
    /// Scrolls to the selection when not every entry is in sight.
    void ShowSelection();
};

}  // namespace game::Frameworks::MVC
