/*
 * Builds the hidden popup that shows a row of rewards, and returns the UIReward component that
 * runs it. That component sits on the canvas and holds the popup's root, the item row and, as the
 * row's first child, a hidden template item.
 */
#include "content/scenes/reward_view.h"

#include "content/scenes/kit.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "foundation/lists/ui_common_comp.h"
#include "screens/battle/ui_reward.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {
constexpr Vec2 ItemSize{190, 190};
}  // namespace

UIReward& AddLevelUpReward() {
    SceneObject& canvas = CreateCanvas("LevelUpReward", order::Popup);
    auto& reward = canvas.Add<UIReward>();
    const Popup popup = AddPopup(canvas, "RewardPopup", {880, 900}, "REWARDS");
    reward.uiContent = popup.root;
    AddPicture(popup.panel, "Rays", Centered(760, 760, 0, -60), "rays",
               palette::Brass.WithAlpha(0.35f));
    AddPicture(popup.panel, "Glow", Centered(460, 460, 0, -60), "glow",
               palette::PaleGold.WithAlpha(0.45f));
    AddText(popup.panel, "Hint", AcrossTop(120, 70, 60), "Your battle pays off!",
            text::Accent.Sized(42));
    // Items are 190 wide with 40 between them: three take 650 of the row's 720, while four would
    // need 880.
    auto& items = AddRow(popup.panel, "Items", Centered(720, ItemSize.y, 0, -20), 40);
    AddRewardItem(items, "Reward", ItemSize).Object().SetActive(false);
    reward.contentReward = items.Object();

    engine::Button& home = AddIconTextButton(popup.panel, "BtnHome", BottomCenter(60, 460, 150),
                                             Hue::Violet, "icon_home", "HOME")
                               .button;
    // The two ways out differ: home calls OnClickQuitBattle, while the close button is wired to
    // the popup's root alone.
    home.OnClick.Add(&reward, [&reward] { reward.OnClickQuitBattle(); });
    CloseOnClick(popup.close, popup.root);
    popup.root.Add<CanvasGroup>();
    popup.root.SetActive(false);
    return reward;
}

}  // namespace game
