#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

/// One button of the main menu's tab bar. A tap selects its tab, unless it is locked, it is the
/// selected one already, or a selection animation has run within the last 0.7 s.
class UIButtonMenu : public engine::Component {
public:
    /// Takes the tapped tab and the tab selected before it, or -1.
    using Switch = std::function<void(int idx, int from)>;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> bgImage;
    /// Shown while this tab is selected.
    engine::Ref<engine::SceneObject> bgSelected;
    engine::Ref<engine::SceneObject> lockObj;
    /// The frame and its icon, which rise into the selected look.
    engine::Ref<engine::SceneObject> buttonRect;
    engine::Ref<engine::SceneObject> iconRect;
    /// Seen only in the selected look.
    engine::Ref<engine::Label> buttonText;
    /// The tab cannot be opened.
    bool isLock = false;

    int idx = 0;
    bool isSelect = false;
    Switch actionClick;

    /// The selected button, shared by every tab bar; a destroyed one counts as none.
    static inline engine::Ref<UIButtonMenu> PrevSelectButton;
    /// True from the start of any selection animation until 0.5 s of real time after it ends.
    static inline bool isAnimating = false;

    /// Binds and dresses the button as tab `idx`. With `fade`, it animates into the default look,
    /// or into the selected one.
    void LoadButton(int idx, bool isDefault, bool fade, Switch callBack);
    void OnClick();
    engine::Routine DoFade(bool isDefault);

private:
    void OnDestroy() override;

    engine::TweenList tweens;
};

}  // namespace game
