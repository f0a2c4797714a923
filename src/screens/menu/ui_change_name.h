#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace game {

/// The name panel, whose own object is the panel. The first change of name is free and each later
/// one costs 10 gems; a name is 3 to 15 characters long. The 21st and every later press of its
/// confirm button in one opening also grants a large bundle of currencies and shards. The change
/// stays in the player record, and is announced so that the top bar and the settings follow it.
class UIChangeName : public engine::Component {
public:
    engine::Ref<engine::Label> textCost;
    /// Beside the price, and hidden while the change is free. May be absent.
    engine::Ref<engine::SceneObject> costIcon;
    engine::Ref<engine::InputField> inputUsername;
    /// Presses of the confirm button since the panel was last shown, refused ones too.
    int numClicks = 0;

    /// Sets the price and shows the panel.
    void LoadUI();
    /// The confirm button. A change closes the panel.
    void OnClickedChangename();
    static bool IsValidUsername(std::string_view name);
    void ChangePlayerName(const std::string& name);
    void ShowWarning(std::string_view message);

private:
    void OnEnable() override { numClicks = 0; }
};

}  // namespace game
