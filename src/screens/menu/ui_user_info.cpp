/*
 * Keeps the menu's top bar in step with the player record. LoadUI writes the values at once, and
 * the handlers subscribed in OnStart bring in later changes. Gems, skill points and experience are
 * counted from the number the label shows at that moment, so the labels themselves hold the
 * starting values. Running counts sit in `tweens` and end, like the subscriptions, when the
 * instance is unregistered.
 */
#include "screens/menu/ui_user_info.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/render/text/rich_text.h"
#include "engine/tween/tweens.h"
#include "foundation/events/game_event_publisher.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/icons.h"
#include "screens/kit/optional_widgets.h"
#include "screens/menu/level_progress.h"

namespace game {

using namespace engine;
using optional_widgets::SetText;

namespace {

constexpr float CountSeconds = 0.5f;

/// The labels hold only numbers that the menu wrote, so a failure to read one counts from 0.
int NumberIn(const Ref<Label>& label, std::string_view until = {}) {
    if (!label) return 0;
    std::string_view text = label->Text();
    // Keeps the part before `until`: with "/", the text `80 / 100` is cut to `80 ` and trimmed to
    // 80. When `until` is not found, `find` gives npos and the whole text is read.
    if (!until.empty()) text = text.substr(0, text.find(until));
    return ParseInt(Trim(text)).value_or(0);
}

}  // namespace

void UIUserInfo::OnStart() {
    Subscribe();
    LoadUI();
}

void UIUserInfo::UnregisterInstance() {
    ManualSingletonMono::UnregisterInstance();
    Unsubscribe();
    tweens.KillAll();
}

void UIUserInfo::Subscribe() {
    GameEventPublisher::OnGemChangedE.Add(this, &UIUserInfo::OnGemChanged);
    GameEventPublisher::OnSkillPointChangedE.Add(this, &UIUserInfo::OnSkillPointChanged);
    GameEventPublisher::OnChangedNameProfileE.Add(this, &UIUserInfo::OnChangedNameProfile);
    GameEventPublisher::OnChangedAvatarE.Add(this, &UIUserInfo::OnChangedAvatar);
    GameEventPublisher::OnLevelUpE.Add(this, &UIUserInfo::OnLevelUp);
}

// Mirrors Subscribe line for line. A handler added there but not removed here could leave the
// publisher calling an object that is gone.
void UIUserInfo::Unsubscribe() {
    GameEventPublisher::OnGemChangedE.Remove(this, &UIUserInfo::OnGemChanged);
    GameEventPublisher::OnSkillPointChangedE.Remove(this, &UIUserInfo::OnSkillPointChanged);
    GameEventPublisher::OnChangedNameProfileE.Remove(this, &UIUserInfo::OnChangedNameProfile);
    GameEventPublisher::OnChangedAvatarE.Remove(this, &UIUserInfo::OnChangedAvatar);
    GameEventPublisher::OnLevelUpE.Remove(this, &UIUserInfo::OnLevelUp);
}

void UIUserInfo::LoadUI() {
    const ClientDataPlayer& player = GameDataManager::PlayerMe();
    const PlayerStatistics& statistic = player.Statistic;
    const int needed = ExpToNextLevel(statistic.Level);
    // A name is free text, so both here and in OnChangedNameProfile it goes through Literal before
    // it reaches the label.
    SetText(textUsername, Literal(player.Profile.displayName));
    SetText(textLevel, std::to_string(statistic.Level));
    SetText(textLevelProgress, fmt::format("{0} / {1}", statistic.Exp, needed));
    if (sliderLevelProgress) {
        sliderLevelProgress->fillAmount = LevelProgressFill(statistic.Exp, needed);
    }
    const std::string gems = std::to_string(player.Currency.Gem());
    SetText(textGemOwned, gems);
    SetText(garage_textGemOwned, gems);
    const std::string points = std::to_string(player.Currency.SkillPoint());
    SetText(textSkillPointOwned, points);
    SetText(skill_textSkillPointOwned, points);
    if (imgAvatar) imgAvatar->sprite = CommonIcon(player.Profile.avatar);
}

void UIUserInfo::CountUp(const Ref<Label>& from, const Ref<Label>& mate, int to) {
    // The callback keeps its own copies of both references because it runs after this call has
    // returned. With 100 shown and `to` at 250, both labels go from 100 to 250 in half a second;
    // if `from` is absent, `mate` counts from 0.
    tweens.Add(TweenValue(*this, NumberIn(from), to, CountSeconds, [from, mate](int value) {
        SetText(from, std::to_string(value));
        SetText(mate, std::to_string(value));
    }));
}

void UIUserInfo::OnGemChanged(int value) {
    CountUp(textGemOwned, garage_textGemOwned, value);
}

void UIUserInfo::OnSkillPointChanged(int value) {
    CountUp(textSkillPointOwned, skill_textSkillPointOwned, value);
}

void UIUserInfo::OnChangedNameProfile(const std::string& name) {
    SetText(textUsername, Literal(name));
}

void UIUserInfo::OnChangedAvatar(const std::string& avatar) {
    if (imgAvatar) imgAvatar->sprite = CommonIcon(avatar);
}

void UIUserInfo::OnLevelUp(int lv) {
    const int needed = ExpToNextLevel(lv);
    SetText(textLevel, std::to_string(lv));
    // Read from the record, which must therefore hold the new experience before the event is
    // raised.
    const int exp = GameDataManager::PlayerMe().Statistic.Exp;
    // The count starts at the number on the label but is measured against the new level from its
    // first step: with `80 / 100` shown and 20 experience in the record, it runs down from 80 to
    // 20.
    tweens.Add(TweenValue(
        *this, NumberIn(textLevelProgress, "/"), exp, CountSeconds, [this, needed](int value) {
            SetText(textLevelProgress, fmt::format("{0} / {1}", value, needed));
            if (sliderLevelProgress) {
                sliderLevelProgress->fillAmount = LevelProgressFill(value, needed);
            }
        }));
    LogError("Level: {}", lv);
    LogError("Exp: {}", exp);
}

void UIUserInfo::ShowCampaignCurrency() {
    ShowOnly(campaignCurrency);
}

void UIUserInfo::ShowSkillsCurrency() {
    ShowOnly(skillsCurrency);
}

void UIUserInfo::ShowGarageCurrency() {
    ShowOnly(garageCurrency);
}

void UIUserInfo::ShowOnly(const Ref<SceneObject>& group) {
    for (const Ref<SceneObject>& each : {campaignCurrency, skillsCurrency, garageCurrency}) {
        // An absent `group` equals none of the present ones, so those are all hidden.
        if (each) each->SetActive(each == group);
    }
}

}  // namespace game
