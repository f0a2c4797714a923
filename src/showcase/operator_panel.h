#pragma once

#include <string>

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

    bool IsShown() const { return view && view->shown; }

private:
    void OnUpdate() override;
};

/// On a new canvas of that sort order.
OperatorPanel& AddOperatorPanel(CPIScript& director, int sortOrder);
OperatorPanel& AddOperatorPanel(SetupCPI& bench, int sortOrder);

}  // namespace game
