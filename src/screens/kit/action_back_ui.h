#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace game {

/// An entry of the back stack, for as long as it is enabled. Going back presses the newest entry's
/// button.
class ActionBackUI : public engine::Component {
public:
    enum class TypeBack { Button, Dialog, MessageBox };

    /// Only a `Button` entry reacts, but any kind hides the older ones.
    TypeBack Type = TypeBack::Button;
    /// Without one, that of its own object.
    engine::Ref<engine::Button> btn;

    static void EventBack();
    static bool HaveAnyUIOpen() { return !ListObjectCurrent.empty(); }
    void OnEscape();

private:
    void OnCreate() override;
    void OnEnable() override { ListObjectCurrent.push_back(this); }
    void OnDisable() override { std::erase(ListObjectCurrent, this); }

    /// Oldest first.
    static inline std::vector<engine::Ref<ActionBackUI>> ListObjectCurrent;
};

}  // namespace game
