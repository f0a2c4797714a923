#pragma once

#include <functional>
#include <ranges>

#include "foundation/helpers/zq_game_object_utils.h"
#include "foundation/lists/ui_common_comp.h"

/// Fills the lists of the screens. The children of a list's content are its item views: they are
/// reused in order, the first is copied when there are too few, and those left over are hidden. A
/// reused item is shown after its callback, a new one before. The callback may be empty. Filling a
/// content that has no item to copy throws.
namespace game::GameLoadComponentUtils {

using FillItem = std::function<void(int index, engine::SceneObject& item)>;
using FillCommon = std::function<void(int index, UICommonComp& item)>;

/// The items begin at child `idxPrefab`; the children before it are left alone.
void LoadItems(int count, engine::SceneObject& content, const FillItem& fill, int idxPrefab,
               bool resetScale);

inline void LoadComponents(int count, engine::SceneObject& content, const FillItem& fill,
                           bool resetScale = true) {
    LoadItems(count, content, fill, 0, resetScale);
}

template <std::ranges::range Elements>
void LoadComponents(Elements&& elements, engine::SceneObject& content, const FillItem& fill,
                    int idxPrefab = 0, bool resetScale = true) {
    const auto count = static_cast<int>(std::ranges::distance(elements));
    LoadItems(count, content, fill, idxPrefab, resetScale);
}

/// Null hides every child, those before `idxPrefab` too.
template <std::ranges::range Elements>
void LoadComponents(const Elements* elements, engine::SceneObject& content, const FillItem& fill,
                    int idxPrefab = 0, bool resetScale = true) {
    if (!elements) return ZQGameObjectUtils::SetActiveAllChild(content, false);
    LoadComponents(*elements, content, fill, idxPrefab, resetScale);
}

/// For items that each have a `UICommonComp`.
void LoadCommon(int count, engine::SceneObject& content, const FillCommon& fill);

/// Hides every child first, so that each item is shown only after its callback.
template <std::ranges::range Elements>
void LoadCommon(Elements&& elements, engine::SceneObject& content, const FillCommon& fill) {
    ZQGameObjectUtils::SetActiveAllChild(content, false);
    LoadCommon(static_cast<int>(std::ranges::distance(elements)), content, fill);
}

/// Null hides every child.
template <std::ranges::range Elements>
void LoadCommon(const Elements* elements, engine::SceneObject& content, const FillCommon& fill) {
    if (!elements) return ZQGameObjectUtils::SetActiveAllChild(content, false);
    LoadCommon(*elements, content, fill);
}

}  // namespace game::GameLoadComponentUtils
