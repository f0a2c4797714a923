#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// What the screens do to their widgets, each of which the scene may leave out.
namespace game::optional_widgets {

inline void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

inline void SetFill(const engine::Ref<engine::Image>& bar, float fill) {
    if (bar) bar->fillAmount = fill;
}

inline void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Shows or hides the object that holds the label, as for a price or a lock line.
inline void ShowHolder(const engine::Ref<engine::Label>& label, bool shown) {
    if (label && label->Object().Parent()) label->Object().Parent()->SetActive(shown);
}

/// Drops every listener of the button and binds `pressed` alone.
inline void Rebind(const engine::Ref<engine::Button>& button, const engine::Entity& owner,
                   std::function<void()> pressed) {
    if (!button) return;
    button->OnClick.Clear();
    button->OnClick.Add(&owner, std::move(pressed));
}

}  // namespace game::optional_widgets
