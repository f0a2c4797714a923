/*
 * Checks and applies a name change from the panel, then announces it. A press is counted toward
 * the hidden bundle first, then the name is tested, and only a name that passes goes on to
 * ChangePlayerName, which does not test it again.
 */
#include "screens/menu/ui_change_name.h"

#include "engine/render/text/rich_text.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/quests/quest_manager.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/menu/profile_rules.h"

namespace game {

namespace {

/// Presses up to this many in one opening are only presses.
constexpr int PlainPresses = 20;

}  // namespace

void UIChangeName::LoadUI() {
    const ClientDataPlayer& player = GameDataManager::PlayerMe();
    if (textCost) textCost->SetText(NameChangePrice(player));
    if (costIcon) costIcon->SetActive(player.Statistic.changedName != 0);
    // Activating the panel runs OnEnable, which sets numClicks back to 0. On a panel already
    // shown, the count goes on.
    Object().SetActive(true);
}

void UIChangeName::OnClickedChangename() {
    ClientDataPlayer& player = GameDataManager::PlayerMe();
    if (++numClicks > PlainPresses) GrantHiddenBundle(player);

    const std::string name = inputUsername ? inputUsername->Text() : std::string();
    if (const auto refusal = NameChangeRefusal(player, name)) {
        ShowWarning(refusal->reason);
        if (refusal->money) PlaySfx(GameSFX::NOT_ENOGH_MONEY);
        return;
    }
    ChangePlayerName(name);
    Object().SetActive(false);
}

bool UIChangeName::IsValidUsername(std::string_view name) {
    // The qualifier picks the free function; without it this method would call itself without end.
    return game::IsValidUsername(name);
}

void UIChangeName::ChangePlayerName(const std::string& name) {
    if (ApplyNameChange(GameDataManager::PlayerMe(), name))
        CountQuestAction(QuestActionId::CHANGE_NAME, 1);
    // Literal keeps markup in a typed name from being read as formatting; the event gets the name
    // as it is.
    ShowWarning("Name changed to " + engine::Literal(name));
    GameEventPublisher::OnChangedNameProfile(name);
}

void UIChangeName::ShowWarning(std::string_view message) {
    ShowToast(message);
}

}  // namespace game
