#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/imgui/imgui_view.h"
#include "engine/scene/component.h"

namespace game {

class CPIScript;
class SetupCPI;

/// The operator's panel of a showcase scene: every command and setting of its director or its
/// staging bench, and the list of their hotkeys, whose rows run them too. Tab hides it while a
/// shot is recorded, and shows it again. It goes on a canvas of its own above everything else.
class OperatorPanel : public engine::Component {
public:
    /// The panel's widgets.
    engine::Ref<engine::ImGuiView> view;

    /// A button or a section's heading, where the panel last drew it.
    struct Item {
        std::string label;
        /// In screen units from the bottom left.
        engine::Rect rect;
    };
    /// Of the last frame, in the order drawn; a folded section's contents are not among them.
    std::vector<Item> items;

    bool IsShown() const { return view && view->shown; }
    /// The first shown item of that label; none while the panel is hidden.
    std::optional<engine::Rect> Find(std::string_view label) const;

private:
    void OnUpdate() override;
};

/// On a new canvas of that sort order.
OperatorPanel& AddOperatorPanel(CPIScript& director, int sortOrder);
OperatorPanel& AddOperatorPanel(SetupCPI& bench, int sortOrder);

}  // namespace game
