/*
 * Shows one record at a time and rebinds its own buttons on each load. A caller's list, index and
 * close action are kept in members, and the browse buttons feed them back into LoadUI with a new
 * index.
 */
#include "screens/menu/ui_new_zombie_popup.h"

#include "engine/render/text/rich_text.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "screens/kit/browse_buttons.h"

namespace game {

using namespace engine;

namespace {

void Write(const Ref<Label>& label, std::string_view text) {
    if (label) label->SetText(Literal(text));
}

}  // namespace

void UINewZombiePopup::LoadUI(const ConfigEnemyRecord* cfg,
                              const std::vector<const ConfigEnemyRecord*>* allZombies, int index,
                              std::function<void()> onClose) {
    if (!cfg) return;
    if (uiContent) uiContent->SetActive(true);
    if (allZombies) {
        zombieList = *allZombies;
        currentZombieIndex = index;
        onCloseCache = onClose;
    }
    if (imgZomie) {
        const auto sprites = SpriteResourceManager::Instance();
        imgZomie->sprite = sprites ? sprites->GetIconCommon(cfg->avatar) : nullptr;
    }
    Write(txtName, cfg->name);
    Write(txtDescription, cfg->description);
    Write(txtType, cfg->heroClass);
    Write(txtHP, std::to_string(cfg->maxHP));
    Write(txtDamage, std::to_string(cfg->atkDamage));

    if (btnClose) {
        // Browsing runs LoadUI again for each card; clearing keeps one close handler instead of a
        // growing stack.
        btnClose->OnClick.Clear();
        btnClose->OnClick.Add(this, [this, onClose] {
            if (uiContent) uiContent->SetActive(false);
            if (onClose) onClose();
        });
    }
    BindBrowseButtons(btnNext.Get(), btnBack.Get(), currentZombieIndex,
                      static_cast<int>(zombieList.size()), *this, [this](int to) {
                          // Passing a list, not null, makes LoadUI store `to` as the current
                          // index. The copy keeps that argument separate from the member being
                          // assigned.
                          const auto list = zombieList;
                          LoadUI(list.at(static_cast<size_t>(to)), &list, to, onCloseCache);
                      });
}

}  // namespace game
