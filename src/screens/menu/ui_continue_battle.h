#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

/// Offers to take up the unfinished battle that the player record keeps, when the main menu starts
/// with one and no tutorial is pending; otherwise it forgets that board. Continuing enters the
/// battle, which restores the board by itself; closing throws the board away for good.
class UIContinueBattle : public engine::Component {
public:
    /// The offer panel.
    engine::Ref<engine::SceneObject> UIContent;

    void OnClickContinueBattle();
    void OnClickClose();

private:
    void OnStart() override;
};

}  // namespace game
