/*
 * Builds the skill tree as a scrolling list with one row per config record and sells its nodes and
 * stages for skill points. LoadUI aligns the player's record, recomputes the bonus totals, takes
 * the guide lines out, fills the rows and puts the lines back. A tap checks the purchase again,
 * buys, and runs LoadUI anew, so what the rows show follows from the player record and the config.
 * Pulses live in listTween, which is emptied before each refill, and enabling the screen ends with
 * a delayed scroll to targetItem.
 */
#include "screens/menu/ui_skill_tree.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/lists/game_load_component_utils.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/quests/quest_manager.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/menu/skill_tree_rules.h"
#include "screens/menu/ui_user_info.h"

namespace game {

using namespace engine;

namespace {

// The parts of a row.
constexpr int NodeView = 0;
constexpr int NodeBought = 1;
constexpr int StageView = 2;
constexpr int StageBought = 3;
constexpr int NodeOnly = 4;
constexpr int ComingSoonView = 5;
constexpr int StageItems = 6;
// The numbering starts again for images, texts and buttons because a row keeps each kind in a list
// of its own.
constexpr int NodeFrame = 0;
constexpr int NodeIcon = 1;
constexpr int StageFrame = 2;
constexpr int NodeText = 0;
constexpr int StageText = 1;
constexpr int NodeButton = 0;
constexpr int StageButton = 1;

// The frames' sprites.
constexpr int NodeForSaleLater = 0;
constexpr int NodeBoughtSprite = 1;
constexpr int StageForSaleLater = 2;
constexpr int StageBoughtSprite = 3;
constexpr int NodeForSaleNow = 4;
constexpr int StageForSaleNow = 5;

/// The guide lines span the content but for this much at each end.
constexpr float LineInset = 50;

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

const SkillRows& Rows() {
    return GameConfigManager::ConfigSkillTree().Records();
}

// A part that the row lacks is skipped, so rows with fewer parts work too. The index must not be
// negative.
void Show(const UICommonComp& view, int object, bool shown) {
    if (object < static_cast<int>(view.listGameObject.size()) && view.listGameObject[object])
        view.listGameObject[object]->SetActive(shown);
}

// An index past the end gives an empty Ref, so callers need just one test for a missing part.
template <class Part>
Ref<Part> PartOf(const std::vector<Ref<Part>>& parts, int index) {
    return index < static_cast<int>(parts.size()) ? parts[index] : Ref<Part>{};
}

void SetFrame(const UICommonComp& view, int image, int sprite) {
    // The frame keeps its present sprite when either the image or the sprite slot is missing.
    if (const auto frame = PartOf(view.listImg, image);
        frame && sprite < static_cast<int>(view.listSprites.size()))
        frame->sprite = view.listSprites[sprite];
}

void SetText(const UICommonComp& view, int text, const std::string& value) {
    if (const auto label = PartOf(view.listText, text)) label->SetText(value);
}

std::string PriceText(bool forSale, int cost) {
    return fmt::format("{0}{1}<sprite name=SP>", forSale ? "<color=green>" : "<color=red>", cost);
}

void ShowTotal(const Ref<Label>& label, const std::map<std::string, int, std::less<>>& totals,
               std::string_view key) {
    if (!label) return;
    // `find` leaves the map unchanged, so a bonus without an entry shows 0 and is not added to the
    // player's saved totals.
    const auto total = totals.find(key);
    label->SetText(fmt::format("{0}", total == totals.end() ? 0 : total->second));
}

/// The row's height above the content's bottom edge, whatever the content's pivot.
float HeightInContent(const SceneObject& row, const SceneObject& content) {
    const RectTransform& rect = content.Rect();
    // The local position counts from the pivot. With the pivot at 0.5, a height of 1000 and a row
    // at y -200, the row stands 300 above the bottom.
    return row.LocalPosition().y + rect.Pivot().y * rect.Size().y;
}

}  // namespace

void UISkillTree::OnEnable() {
    LoadUI();
    // While the rows load, LoadNode puts the first unbought node it meets into an empty
    // targetItem. If it is still empty, the last child stands in.
    if (!targetItem && skillRect && skillRect->ChildCount() > 0)
        targetItem = skillRect->Child(skillRect->ChildCount() - 1);
    ScrollTo(targetItem);
    // ScrollTo has taken its own copy, so clearing the member does not disturb the waiting
    // routine.
    targetItem = {};
}

void UISkillTree::OnDisable() {
    for (const Ref<SceneObject>& part : {uiContent, left_vertical, middle_vertical, right_vertical})
        if (part) part->SetActive(false);
    listTween.KillAll();
}

void UISkillTree::LoadUI() {
    if (uiContent) uiContent->SetActive(true);
    if (UIUserInfo::IsInstanceValid()) UIUserInfo::Instance()->ShowSkillsCurrency();
    LoadSkillTree();
    LoadTotalSkillPoints();
    // The lines live inside skillRect. They leave it while the rows are loaded, so that they are
    // not among its children then, and SetupVerticalLayout brings them back.
    MoveLinesOut();
    // Must come before the refill, which starts a new pulse on each button that can be bought; an
    // old one would go on scaling the same button.
    listTween.KillAll();
    if (!skillRect) return;
    GameLoadComponentUtils::LoadComponents(
        Rows(), *skillRect, [this](int i, SceneObject& row) { LoadSkillNode(i, row); });
    SetupVerticalLayout();
}

void UISkillTree::LoadSkillTree() {
    AlignSkillInventory(Player().Data.KeySkillTree, Rows());
    Player().SaveData();
}

void UISkillTree::LoadTotalSkillPoints() {
    KeySkillTree& tree = Player().Data.KeySkillTree;
    // Summed afresh from the tree and the rows instead of adding each purchase, so repeated calls
    // cannot count a skill twice.
    tree.totalSkillPoints = SumSkillPoints(tree, Rows());
    Player().SaveData();
    const auto& totals = tree.totalSkillPoints;
    ShowTotal(dmgText, totals, "atk");
    ShowTotal(hpText, totals, "hp");
    ShowTotal(speedText, totals, "speed");
    ShowTotal(defenseText, totals, "defense");
    ShowTotal(incomeText, totals, "income");
    ShowTotal(luckText, totals, "luck");
}

void UISkillTree::LoadSkillNode(int i, SceneObject& row) {
    const auto view = row.Get<UICommonComp>();
    // Rows beyond the config, or without the component, are left untouched.
    if (!view || i < 0 || i >= static_cast<int>(Rows().size())) return;
    const ConfigSkillTreeRecord& record = Rows()[i];
    // Scripts and tests find a row by the id of what it shows.
    row.name = fmt::format("Skill{0}", record.id);
    if (IsSkillRoot(record)) {
        for (const int part : {NodeView, NodeOnly, ComingSoonView}) Show(*view, part, false);
        return;
    }
    // Rows are filled again after each purchase, and without this a node's button would gather one
    // handler per refill.
    if (const auto button = PartOf(view->listButton, NodeButton)) button->OnClick.Clear();
    if (IsSkillNode(record)) {
        LoadNode(record, *view, i);
    } else {
        LoadStage(record, *view, i);
    }
}

void UISkillTree::LoadNode(const ConfigSkillTreeRecord& row, UICommonComp& view, int i) {
    const KeySkillTree& tree = Player().Data.KeySkillTree;
    const bool bought = IsSkillBought(tree, row.id);
    // The same row layout serves nodes, stages and coming-soon entries, so the parts of the other
    // kinds are switched off explicitly.
    Show(view, NodeView, true);
    Show(view, NodeBought, bought);
    Show(view, StageView, false);
    Show(view, NodeOnly, true);
    Show(view, ComingSoonView, false);
    if (const auto icon = PartOf(view.listImg, NodeIcon);
        icon && SpriteResourceManager::IsInstanceValid())
        icon->sprite = SpriteResourceManager::Instance()->GetIconSkillTree(row.type);

    const Ref<Button> button = PartOf(view.listButton, NodeButton);
    // A bought node shows the points it gives and returns early, with no pulse and no click
    // handler.
    if (bought) {
        SetFrame(view, NodeFrame, NodeBoughtSprite);
        SetText(view, NodeText, fmt::format("+{0}", row.point));
        return;
    }
    // Only the first unbought node is kept, as later ones find the target already set.
    if (!targetItem) targetItem = view.Object();
    // The plain frame goes on first and remains if the row has no sprite for the buyable state.
    SetFrame(view, NodeFrame, NodeForSaleLater);
    const bool forSale = CanBuySkillNode(tree, Rows(), row, Player().Currency.SkillPoint());
    if (forSale) {
        if (button) Pulse(*button);
        SetFrame(view, NodeFrame, NodeForSaleNow);
    } else {
        RestScale(button);
    }
    SetText(view, NodeText, PriceText(forSale, row.cost));
    // Attached even when the node cannot be bought yet, so that a tap can explain the refusal. The
    // handler keeps the index and looks the record up again.
    if (button) button->OnClick.Add(this, [this, i, button] { OnClickedUnlockSkill(i, button); });
}

void UISkillTree::LoadStage(const ConfigSkillTreeRecord& row, UICommonComp& view, int i) {
    const KeySkillTree& tree = Player().Data.KeySkillTree;
    const bool bought = IsSkillBought(tree, row.id);
    Show(view, NodeView, false);
    Show(view, StageBought, bought);
    Show(view, NodeOnly, false);
    // A coming-soon entry has no price or button to set up, so it ends here.
    if (row.type == SkillTypeComingSoon) {
        LogInfo("SkillTree {0} is coming soon.", row.id);
        Show(view, StageView, false);
        Show(view, ComingSoonView, true);
        return;
    }
    if (row.type != SkillTypeStage) return;

    Show(view, StageView, true);
    Show(view, ComingSoonView, false);
    const std::vector<std::string> items = SkillStageItems(row);
    // Only logged: the stage goes on with an empty item list and can still be sold.
    if (items.empty()) LogError("SkillTree {0} has no items to unlock.", row.id);
    if (const auto list = PartOf(view.listGameObject, StageItems)) {
        // The callback refers to the local `items`, so LoadCommon has to be done with it before
        // this method returns.
        GameLoadComponentUtils::LoadCommon(items, *list, [&items](int k, UICommonComp& item) {
            const auto* bonus =
                GameConfigManager::ConfigBonusItem().GetConfigRecordsByItemType(items[k]);
            if (!bonus) return;
            if (const auto icon = PartOf(item.listImg, 0);
                icon && SpriteResourceManager::IsInstanceValid())
                icon->sprite = SpriteResourceManager::Instance()->GetIconCommon(bonus->icon);
            SetText(item, 0, bonus->itemName);
        });
    }
    if (bought) {
        SetFrame(view, StageFrame, StageBoughtSprite);
        SetText(view, StageText, "UNLOCKED");
        return;
    }

    SetFrame(view, StageFrame, StageForSaleLater);
    // Holds the id of a skill that still has to be bought before this stage, or nothing when none
    // is missing.
    const std::optional<int> missing = SkillMissingBeforeStage(tree, row);
    if (missing) LogInfo("Skill {0} is not unlocked yet.", *missing);
    const bool isUnlockAllSkillStage = !missing;
    // Both conditions count. At a cost of 5, 5 points turn the price green only if no earlier
    // skill is missing; 4 points leave it red either way.
    const bool forSale = isUnlockAllSkillStage && Player().Currency.SkillPoint() >= row.cost;
    const Ref<Button> button = PartOf(view.listButton, StageButton);
    if (forSale) {
        if (button) Pulse(*button);
        SetFrame(view, StageFrame, StageForSaleNow);
    } else {
        RestScale(button);
    }
    SetText(view, StageText, PriceText(forSale, row.cost));
    if (!button) return;
    button->OnClick.Clear();
    // The flag is the value from this load. A purchase refills the rows through LoadUI, which
    // attaches a handler with a fresh one.
    button->OnClick.Add(this, [this, i, button, isUnlockAllSkillStage] {
        OnClickedUnlockStage(i, button, isUnlockAllSkillStage);
    });
}

void UISkillTree::OnClickedUnlockSkill(int i, const Ref<Button>& button) {
    if (i < 0 || i >= static_cast<int>(Rows().size())) return;
    const ConfigSkillTreeRecord& row = Rows()[i];
    ClientDataPlayer& player = Player();
    // The state is checked again at the tap, because the points may have changed since the row was
    // drawn. A refusal carries the text for the toast and nothing is spent.
    if (const auto refusal =
            RefuseSkillNode(player.Data.KeySkillTree, Rows(), row, player.Currency.SkillPoint())) {
        return ShowToast(*refusal);
    }
    BuySkillRow(player, row);
    ShowToast("Skill Unlocked");
    CountQuestAction(QuestActionId::UPGRADE_SKILL_TREE, 1);
    // LoadNode returns for a bought node before it touches the scale, so the pulsing button is set
    // back here.
    RestScale(button);
    LoadTotalSkillPoints();
    LoadUI();
    player.SaveData();
    PlaySfx(GameSFX::EQUIP_GEAR);
}

void UISkillTree::OnClickedUnlockStage(int i, const Ref<Button>& button,
                                       bool isUnlockAllSkillStage) {
    if (i < 0 || i >= static_cast<int>(Rows().size())) return;
    const ConfigSkillTreeRecord& row = Rows()[i];
    ClientDataPlayer& player = Player();
    if (const auto refusal = RefuseSkillStage(player.Data.KeySkillTree, row, isUnlockAllSkillStage,
                                              player.Currency.SkillPoint())) {
        return ShowToast(*refusal);
    }
    // The garage event goes out only when BuySkillRow returns true; the purchase itself happens
    // either way.
    if (BuySkillRow(player, row)) GameEventPublisher::OnUpgradeGarage();
    RestScale(button);
    ShowToast("New Stage Unlocked");
    LoadTotalSkillPoints();
    LoadUI();
    player.SaveData();
    PlaySfx(GameSFX::EQUIP_GEAR);
}

void UISkillTree::Pulse(Button& button) {
    SceneObject& target = button.Object();
    // Half the duration goes to growing and half to shrinking: a pulseDuration of 1 gives 0.5
    // seconds each.
    const float half = pulseDuration * 0.5f;
    const Sequence pulse =
        Sequence(target)
            .Append(TweenScale(target, originalScale * pulseScale, half).Eased(Ease::Linear))
            .Append(TweenScale(target, originalScale, half).Eased(Ease::Linear));
    // The two steps are linear and the sine easing lies over the whole sequence. It repeats until
    // listTween is emptied.
    listTween.Add(pulse.Eased(Ease::InOutSine).Looped(Forever));
}

// A pulse that is killed midway leaves the button at whatever scale it had reached.
void UISkillTree::RestScale(const Ref<Button>& button) const {
    if (button) button->Object().SetLocalScale(originalScale);
}

void UISkillTree::ScrollTo(Ref<SceneObject> row) {
    StartRoutine(delayedScroll(std::move(row)));
}

Routine UISkillTree::delayedScroll(Ref<SceneObject> row) {
    // The rows were filled in this same frame, so their final sizes are awaited before measuring.
    co_await NextFrame();
    // Reading a rectangle runs every layout that is due.
    if (skillRect) skillRect->Rect().Size();
    co_await NextFrame();
    // Tested after the waits, since the objects may have gone in the meantime.
    if (!skillRect || !viewport || !scrollRect) co_return;
    const float content = skillRect->Rect().Size().y;
    const float shown = viewport->Rect().Size().y;
    // Content that fits the viewport has nothing to scroll and goes to position 0. This also keeps
    // the division below from a zero or negative divisor.
    if (content - shown <= 0) {
        scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 0});
        co_return;
    }
    if (!row) co_return;
    const float y = HeightInContent(*row, *skillRect);
    // Puts the row in the middle of the viewport, with 0 as the bottom and 1 as the top. With
    // content 2000, viewport 800 and a row at 1000, (1000 - 400) / 1200 gives 0.5; a row at 300
    // gives a negative value and is clamped to 0.
    const float position = std::clamp((y - 0.5f * shown) / (content - shown), 0.0f, 1.0f);
    scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, position});
}

void UISkillTree::MoveLinesOut() {
    if (!skillRect) return;
    for (const Ref<SceneObject>& line : {left_vertical, middle_vertical, right_vertical})
        if (line) line->SetParent(skillRect->Parent(), Keep::Local);
}

void UISkillTree::SetupVerticalLayout() {
    // The indices 0 to 2 put the lines ahead of the rows among the children of skillRect.
    if (left_vertical) SetupRect(*left_vertical, 0);
    if (middle_vertical) SetupRect(*middle_vertical, 1);
    if (right_vertical) SetupRect(*right_vertical, 2);
}

void UISkillTree::SetupRect(SceneObject& line, int siblingIndex) {
    // Needs skillRect to be set; LoadUI returns before this point when it is not.
    line.SetParent(skillRect, Keep::Local);
    line.SetSiblingIndex(siblingIndex);
    RectTransform& rect = line.Rect();
    // Stretches the line over the content's full height while its horizontal anchors stay as they
    // are.
    rect.SetAnchors({rect.AnchorMin().x, 0}, {rect.AnchorMax().x, 1});
    // With the pivot at half height and position 0, the shortened line sits centred: in content
    // 1000 high it is 900 long and runs from 50 to 950.
    rect.SetPivot({rect.Pivot().x, 0.5f});
    const Vec2 size = rect.SizeDelta();
    // Offsets of 50 at the bottom and -50 at the top.
    rect.SetSizeDelta({size.x, -2 * LineInset});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0});
    line.SetActive(true);
    // The result is not needed; the read makes any layout that is due run now.
    rect.Size();
}

}  // namespace game
