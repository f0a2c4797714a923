/*
 * Builds the overlays that several scenes share: a toast, a reward popup and the icons that fly to
 * a counter, as well as the slot that shows one reward. Toast and popup keep their component on an
 * active canvas and hide only the content beneath it. The flying icons are templates, registered
 * and loaded by the same path, so `RegisterFlyInTemplates` belongs before `AddFlyIns`.
 */
#include "content/scenes/kit.h"

#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/scene/templates.h"
#include "foundation/lists/ui_common_comp.h"
#include "screens/kit/reward_claim_popup.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/kit/ui_spawn_collect_item.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

// Ties a template member of `GamePrefabUtils` to its sprite, so that one loop can fill all the
// members.
struct FlyIn {
    Template GamePrefabUtils::*field;
    std::string_view sprite;

    std::string Path() const { return fmt::format("FlyIns/{}", sprite); }
};

// Registering and loading both walk this table, so a new icon needs just a row here. The sprite
// also makes the path, as in "FlyIns/icon_shard", and must therefore be unique.
constexpr FlyIn FlyIns[] = {
    {&GamePrefabUtils::itemGoldCollect, "icon_reward_GO"},
    {&GamePrefabUtils::itemGemCollect, "icon_reward_GE"},
    {&GamePrefabUtils::itemSkillPointCollect, "icon_reward_SP"},
    {&GamePrefabUtils::itemExpCollect, "icon_reward_EXP"},
    {&GamePrefabUtils::itemWeeklyStarCollect, "icon_reward_star"},
    {&GamePrefabUtils::itemShardCollect, "icon_shard"},
    {&GamePrefabUtils::itemChestCollect, "icon_chest"},
};

}  // namespace

void AddToast() {
    SceneObject& canvas = CreateCanvas("Toast", order::Toast);
    auto& toast = canvas.Add<UIFloatingText>();
    Image& plate = AddPanel(canvas, "Content", Centered(900, 112), Surface::Plaque);
    toast.content = plate.Object();
    toast.canvasGroup = plate.Object().Add<CanvasGroup>();
    // A toast may lie over buttons, and presses have to go through it to them.
    toast.canvasGroup->blocksPointer = false;
    toast.txt = AddText(plate, "ToastText", Stretched(36, 12, 36, 12), "", text::Heading);
    toast.content->SetActive(false);
}

void AddRewardPopup() {
    SceneObject& canvas = CreateCanvas("RewardClaimPopup", order::Popup + 50);
    auto& popup = canvas.Add<RewardClaimPopup>();
    SceneObject& content = AddGroup(canvas, "Content");
    popup.uiContent = content;

    SceneObject& overlay =
        AddPicture(content, "BtnCloseReward", Stretched(), "white", palette::Ink).Object();
    overlay.Add<Button>();
    // The group is on the overlay alone. The frame is its sibling and not its child, so fading the
    // overlay leaves the frame's opacity as it is.
    popup.backgroundOverlay = overlay.Add<CanvasGroup>();

    // The frame lets presses through, so a tap anywhere closes it.
    Image& frame = AddPanel(content, "Frame", Centered(700, 760), Surface::Window);
    popup.popupContainer = frame.Object();
    AddPicture(frame, "Rays", Centered(560, 560, 0, 50), "rays", palette::Brass.WithAlpha(0.5f));
    popup.titleText = AddText(frame, "Title", AcrossTop(50, 170, 50), "", text::Title);
    popup.rewardIcon = AddIcon(frame, "Icon", Centered(240, 240, 0, 50), "");
    popup.rewardAmountText =
        AddText(frame, "Amount", AcrossBottom(70, 100, 50), "", text::Title.Golden());
    content.SetActive(false);
}

UISpawnCollectItem& AddFlyIns(GamePrefabUtils& prefabs) {
    SceneObject& canvas = CreateCanvas("FlyIns", order::Toast);
    prefabs.contentCollectItem = canvas;
    for (const FlyIn& icon : FlyIns) prefabs.*icon.field = LoadTemplate(icon.Path());
    auto& flyIns = canvas.Add<UISpawnCollectItem>();
    // An empty group of no size: it serves as a point in the middle of the screen.
    flyIns.EmptyCenterRectTransform = AddGroup(canvas, "Centre", Centered(0, 0));
    return flyIns;
}

UICommonComp& AddRewardItem(Parent parent, std::string name, Vec2 size) {
    const ItemSlot slot = AddItemSlot(parent, std::move(name), Sized(size.x, size.y));
    auto& parts = slot.slot.Object().Add<UICommonComp>();
    parts.listImg = {slot.icon};
    parts.listText = {slot.amount};
    return parts;
}

void RegisterFlyInTemplates() {
    for (const FlyIn& icon : FlyIns) {
        // `icon` is captured by copy, so the builder doesn't depend on the loop. The copy's
        // `sprite` views a string literal, which lasts as long as the program.
        RegisterTemplate(icon.Path(), [icon](SceneObject& root) {
            root.Add<RectTransform>().SetSize({80, 80});
            AddIcon(root, "Icon", Stretched(), icon.sprite);
        });
    }
}

}  // namespace game
