#pragma once

#include <optional>
#include <string_view>

#include "autoplay/menu_plan.h"
#include "autoplay/screen.h"

namespace autoplay {

/// Works the main menu's screens between battles, by pointer alone and on what they show: claims
/// the daily reward while its button carries a red dot, every quest row that can be claimed and
/// every star milestone that is ready; buys rows of the skill tree after `PlanSkills` and levels
/// in the garage after `PickUpgrade`. Each screen is left as it was found: popups closed, the
/// campaign tab open. A purchase that the record does not show, or a screen that does not come or
/// go, ends in `Stuck`.
class MenuPlayer {
public:
    explicit MenuPlayer(Screen& screen) : screen(screen) {}

    /// Each returns how many it claimed or bought.
    int ClaimDaily();
    int ClaimQuests();
    int BuySkills();
    int UpgradeGarage(const EndUse& used);
    void BackToCampaign();

    /// Whether the quests button shows a red dot.
    bool QuestsWaiting() const;

private:
    /// The first control of that name under `within` that a press would operate.
    std::optional<engine::Vec2> PressableIn(std::string_view within, std::string_view name) const;
    int ClaimQuestRows();
    int ClaimMilestones();
    /// Opens the card's popup, buys one level and closes the popup again.
    void Upgrade(const GarageCard& card);
    void Close(std::string_view popup);

    Screen& screen;
};

}  // namespace autoplay
