/*
 * Puts the main menu together from parts that other builders make, and passes the results of the
 * early ones to the later ones. The services come first. The campaign page and the top bar follow,
 * because the quests and the daily reward need both, and the quests also need the fly-ins.
 */
#include "content/scenes/main_menu_scene.h"

#include "content/scenes/campaign_page.h"
#include "content/scenes/daily_reward_screen.h"
#include "content/scenes/gallery_view.h"
#include "content/scenes/garage_page.h"
#include "content/scenes/kit.h"
#include "content/scenes/menu_bars.h"
#include "content/scenes/menu_popup.h"
#include "content/scenes/profile_view.h"
#include "content/scenes/quests_screen.h"
#include "content/scenes/ranking_view.h"
#include "content/scenes/settings_view.h"
#include "content/scenes/skill_tree_page.h"
#include "content/scenes/transitions.h"
#include "content/services.h"
#include "screens/menu/ui_campaign.h"
#include "screens/menu/ui_menu_buttons.h"

namespace game {

void BuildMainMenuScene() {
    AddServices(Player::Real);
    const CampaignPage campaign = AddCampaignPage();
    const TopBar top = AddTopBar();
    campaign.page.Get<UICampaign>()->playerInfoPanel = top.slider;

    // Indexed by tab, with the skill tree in the last slot, right after the campaign. A tab that
    // is given no page here would keep an empty reference.
    std::vector<engine::Ref<engine::SceneObject>> pages(UIMenuButtons::CampaignTab + 2);
    pages[UIMenuButtons::CampaignTab] = campaign.page;
    pages[UIMenuButtons::GarageTab] = AddGaragePage().page;
    pages[UIMenuButtons::CampaignTab + 1] = AddSkillTreePage();
    AddTabBar(std::move(pages));
    UISpawnCollectItem& flyIns = AddMenuRewardShows(top);
    AddQuestsScreen(campaign.page, top, flyIns);
    AddDailyRewardScreen(campaign.page, top);
    AddRanking();
    AddGallery();
    AddProfile(top);
    AddSettings(top);
    AddToast();
    AddCurtain();
    AddIris();
}

}  // namespace game
