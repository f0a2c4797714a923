#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/singletons/manual_singleton_mono.h"
#include "screens/menu/info_browser.h"

namespace game {

struct ConfigBonusPipeRecord;

/// Describes one of the special pipes: its icon, name and description, and its price on the board,
/// or the chapter that unlocks it. Next and back step through the list that it was opened with.
class UIGarageItemInfo : public ManualSingletonMono<UIGarageItemInfo> {
public:
    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::Image> iconPipe;
    engine::Ref<engine::Label> pipeNameText;
    engine::Ref<engine::Label> pipeDescriptionText;
    /// Its parent shows the price, and that of `lockText` the chapter that unlocks the pipe.
    engine::Ref<engine::Label> costText;
    engine::Ref<engine::Label> lockText;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnDimmed;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnBack;

    /// Nothing for a null record. A list is remembered with `index`; a null one keeps the
    /// remembered one.
    void LoadUI(const ConfigBonusPipeRecord* record,
                const std::vector<const ConfigBonusPipeRecord*>* list = nullptr, int index = -1);
    void HideUI();

private:
    InfoBrowser<ConfigBonusPipeRecord> browser;
};

}  // namespace game
