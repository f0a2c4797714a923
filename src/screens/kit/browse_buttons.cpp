/*
 * Rebinds both buttons from the current index; the handlers keep copies of `show` and the target,
 * so the caller's may go.
 */
#include "screens/kit/browse_buttons.h"

namespace game {

namespace {

void Bind(engine::Button* button, int to, bool exists, const engine::Entity& owner,
          const std::function<void(int)>& show) {
    if (!button) return;
    button->OnClick.Clear();
    button->interactable = exists;
    if (exists) button->OnClick.Add(&owner, [show, to] { show(to); });
}

}  // namespace

void BindBrowseButtons(engine::Button* next, engine::Button* back, int index, int count,
                       const engine::Entity& owner, const std::function<void(int)>& show) {
    // At index 2 of 3, next is off and back shows 1.
    Bind(next, index + 1, index < count - 1, owner, show);
    Bind(back, index - 1, count > 0 && index > 0, owner, show);
}

}  // namespace game
