#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/singletons/manual_singleton_mono.h"
#include "game_data/config/config_enemy.h"

namespace game {

/// One zombie's card: its picture, name, description, class, hit points and damage, with next and
/// back through the list it was opened from. It keeps that list between openings.
class UINewZombiePopup : public ManualSingletonMono<UINewZombiePopup> {
public:
    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::Image> imgZomie;
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::Label> txtDescription;
    engine::Ref<engine::Label> txtType;
    engine::Ref<engine::Label> txtHP;
    engine::Ref<engine::Label> txtDamage;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnBack;

    std::vector<const ConfigEnemyRecord*> zombieList;
    int currentZombieIndex = 0;
    std::function<void()> onCloseCache;

    /// Nothing for a missing `cfg`. Without `allZombies` it keeps the list, the index and the close
    /// action that it has. `onClose` runs after the card hides.
    void LoadUI(const ConfigEnemyRecord* cfg,
                const std::vector<const ConfigEnemyRecord*>* allZombies, int index,
                std::function<void()> onClose);
};

}  // namespace game
