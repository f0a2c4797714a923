/*
 * Answers where a labelled widget was last drawn, from the list the panel's build refills, and
 * flips the view on Tab.
 */
#include "showcase/operator_panel.h"

#include "engine/core/input.h"

namespace game {

using namespace engine;

std::optional<Rect> OperatorPanel::Find(std::string_view label) const {
    if (!IsShown()) return std::nullopt;
    for (const Item& item : items) {
        if (item.label == label) return item.rect;
    }
    return std::nullopt;
}

void OperatorPanel::OnUpdate() {
    if (view && Input::KeyDown(Key::Tab)) view->shown = !view->shown;
}

}  // namespace game
