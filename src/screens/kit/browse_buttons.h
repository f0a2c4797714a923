#pragma once

#include <functional>

#include "engine/ui/button.h"

namespace game {

/// Binds the next and back buttons of an info popup that steps through a list. Each loses its
/// listeners, is interactable when the list has an entry on its side of `index`, and then shows
/// that entry through `show`. Without a list, `count` is 0 and neither steps.
void BindBrowseButtons(engine::Button* next, engine::Button* back, int index, int count,
                       const engine::Entity& owner, const std::function<void(int)>& show);

}  // namespace game
