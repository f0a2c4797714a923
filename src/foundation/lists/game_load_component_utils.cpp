/*
 * Matches the children of a content to a number of entries. Every overload here ends in LoadItems;
 * LoadCommon only adds the component lookup.
 */
#include "foundation/lists/game_load_component_utils.h"

#include <algorithm>

namespace game::GameLoadComponentUtils {

using engine::SceneObject;

void LoadItems(int count, SceneObject& content, const FillItem& fill, int idxPrefab,
               bool resetScale) {
    for (int i = 0; i < count; ++i) {
        // ChildCount is read on each pass because copies are appended: with idxPrefab 1, 3
        // children and count 4, children 1 and 2 are reused, then 3 and 4 are made.
        SceneObject& item =
            idxPrefab + i < content.ChildCount()
                ? content.Child(idxPrefab + i)
                : *ZQGameObjectUtils::LoadGameObject(content, content.Child(idxPrefab), resetScale);
        if (fill) fill(i, item);
        item.SetActive(true);
    }
    // A negative count acts as 0, so children before idxPrefab are not hidden.
    for (int i = idxPrefab + std::max(count, 0); i < content.ChildCount(); ++i) {
        content.Child(i).SetActive(false);
    }
}

void LoadCommon(int count, SceneObject& content, const FillCommon& fill) {
    LoadComponents(count, content, [&fill](int index, SceneObject& item) {
        if (fill) fill(index, *item.Get<UICommonComp>());
    });
}

}  // namespace game::GameLoadComponentUtils
