/*
 * Routes a back press to the newest entry; `OnEscape` checks that again, so calling it on an older
 * entry does nothing.
 */
#include "screens/kit/action_back_ui.h"

namespace game {

void ActionBackUI::OnCreate() {
    if (!btn) btn = Get<engine::Button>();
}

void ActionBackUI::EventBack() {
    if (HaveAnyUIOpen()) ListObjectCurrent.back()->OnEscape();
}

void ActionBackUI::OnEscape() {
    const bool newest = HaveAnyUIOpen() && ListObjectCurrent.back() == this;
    if (newest && Type == TypeBack::Button && btn) btn->OnClick();
}

}  // namespace game
