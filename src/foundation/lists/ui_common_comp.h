#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/singletons/a_scriptable_object.h"

namespace game {

/// The parts of one list item. The screen that fills the list knows which index holds which part.
class UICommonComp : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> listGameObject;
    std::vector<engine::Ref<engine::Label>> listText;
    std::vector<engine::Ref<engine::Image>> listImg;
    std::vector<engine::Ref<engine::Button>> listButton;
    std::vector<int> listInteger;
    std::vector<std::string> listString;
    std::vector<engine::Ref<engine::Slider>> listSlider;
    std::vector<engine::Ref<engine::Toggle>> listToggle;
    std::vector<const engine::Sprite*> listSprites;
    std::vector<std::shared_ptr<AScriptableObject>> listScriptableObject;
};

}  // namespace game
