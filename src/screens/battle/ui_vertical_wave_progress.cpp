/*
 * Turns the chapter's reward table into chest markers along the bar, then steps the bar as waves
 * end. `SetValue` looks for unclaimed chests on the finished wave: with none it advances at once,
 * otherwise the popup's callback carries on in `OnChestClaimed`. That either advances the bar or,
 * past the last wave, waits briefly and shows the victory, whose claim credits the rewards.
 * `wavePoints` and `waveValues` are parallel lists, so an index held by a callback names the same
 * chest in both.
 */
#include "screens/battle/ui_vertical_wave_progress.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/item_reward_type.h"
#include "game_data/web/leaderboard_manager.h"
#include "screens/battle/ui_battle.h"
#include "screens/battle/ui_chest_reward_popup.h"
#include "screens/battle/ui_end_game.h"

namespace game {

using namespace engine;

namespace {

// Indices into the marker's `listSprites`, so the order of the sprites there must match.
constexpr int UnclaimedLook = 0;
constexpr int ClaimedLook = 1;
constexpr float RealSecondsBeforeVictory = 0.5f;
constexpr int ShardsPerStep = 5;
constexpr int ShardSteps = 4;

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

/// As a table key is read: the leading digits, and 0 without any.
int ParseWave(std::string_view key) {
    int wave = 0;
    // `from_chars` leaves `wave` untouched when it fails, so a number too large for an int also
    // gives 0. It skips no leading space or plus sign, but does take a minus.
    std::from_chars(key.data(), key.data() + key.size(), wave);
    return wave;
}

void ShowLook(SceneObject& marker, int look) {
    const auto parts = marker.Get<UICommonComp>();
    parts->listImg.at(0)->sprite = parts->listSprites.at(look);
}

// Compares keys as text and returns a pointer into the table, not a copy; null covers both a
// missing table and a key it lacks.
const std::vector<CustomItemReward>* RewardsOf(const RewardsByWave* table, std::string_view key) {
    if (!table) return nullptr;
    const auto found = std::ranges::find(
        *table, key, [](const auto& entry) -> std::string_view { return entry.first; });
    return found == table->end() ? nullptr : &found->second;
}

void PostChapter() {
    const ClientDataPlayer& player = Player();
    const auto leaderboard = LeaderboardManager::Instance();
    if (!leaderboard) return;
    // The callback captures nothing, so it can still run once the bar and its scene are gone.
    leaderboard->UpdatePlayerScore(player.Profile.displayName, player.Statistic.LevelMap, "chapter",
                                   [](bool success, const std::string& error) {
                                       if (success) {
                                           LogInfo("Player chapter updated successfully.");
                                       } else {
                                           LogError("Failed to update player chapter: {}", error);
                                       }
                                   });
}

}  // namespace

std::vector<CustomItemReward> VictoryRewards(const ConfigChapterRecord* chapter) {
    std::vector<CustomItemReward> rewards;
    // Copied, so that the shards added below don't end up in the config's own list.
    if (chapter && chapter->ListRewards) rewards = *chapter->ListRewards;
    RandomGenerator& random = engine::Random();
    // The upper ends are exclusive: 0 or 1 here, then a kind from 1 on, so name 0 is never drawn,
    // and a quantity of 5, 10, 15 or 20.
    if (random.Range(0, 2) == 1) {
        const int kind = random.Range(1, static_cast<int>(ItemRewardTypeNames.size()));
        const int quantity = ShardsPerStep * random.Range(1, ShardSteps + 1);
        rewards.push_back({std::string(ItemRewardTypeNames[kind]), quantity});
    }
    return rewards;
}

void UIVerticalWaveProgress::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    // Also offers the bar under its `WaveBar` interface, for callers that know nothing of this
    // class.
    Supplier<WaveBar>::Register(*this);
}

void UIVerticalWaveProgress::OnStart() {
    UpdateProgressBar();
    PositionWavePoints();
    LoadChapterWave();
}

void UIVerticalWaveProgress::OnUpdate() {
    if (Input::KeyDown(Key::H)) SetValue(currentValue + 1);
}

void UIVerticalWaveProgress::UpdateProgressBar() {
    if (!fillImage) return;
    // A scene without the chapter's waves has nothing to show.
    fillImage->fillAmount =
        maxValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(maxValue) : 0;
}

void UIVerticalWaveProgress::LoadChapterWave() {
    const int chapterNumber = Player().Statistic.LevelMap;
    const ConfigChapterRecord* chapter =
        GameConfigManager::ConfigChapter().GetChapterRecord(chapterNumber);
    const int waveCount =
        static_cast<int>(GameConfigManager::ConfigChapterWave().GetConfigs(chapterNumber).size());
    ListRewardWave = chapter && chapter->ListRewardWave ? &*chapter->ListRewardWave : nullptr;
    LogInfo("Chapter: {0} - Wave: {1} - ListRewardWave: {2}", chapterNumber, waveCount,
            ListRewardWave ? ListRewardWave->size() : 0);
    // Set before the loop, because `AddWavePoint` clamps to it and places by it.
    maxValue = waveCount;
    if (!ListRewardWave) return;

    const KeyActivity& activity = Player().Data.KeyActivity;
    for (const auto& [key, rewards] : *ListRewardWave) {
        SceneObject& marker = Instantiate(uiReward->Object(), *startPoint);
        const int wave = ParseWave(key);
        ShowLook(marker,
                 activity.CheckClaimedWave(chapterNumber, wave) ? ClaimedLook : UnclaimedLook);
        marker.Get<UICommonComp>()->listText.at(0)->SetText(
            fmt::format("{0}/{1}", wave, waveCount));
        marker.SetActive(true);
        AddWavePoint(marker, static_cast<float>(wave));
    }
}

void UIVerticalWaveProgress::AddWavePoint(SceneObject& point, float value) {
    wavePoints.push_back(point);
    // With 10 waves, a key of "12" is held at 10 and one of "-1" at 0, so no marker leaves the
    // bar.
    waveValues.push_back(std::clamp(value, 0.0f, static_cast<float>(std::max(maxValue, 0))));
    PositionWavePoints();
}

void UIVerticalWaveProgress::PositionWavePoints() {
    if (!barContainer || maxValue <= 0) return;
    const float length = barContainer->Rect().Size().x;
    for (size_t i = 0; i < wavePoints.size(); ++i) {
        RectTransform& rect = wavePoints[i]->Rect();
        // Wave 5 of 20 on a bar 400 wide lies at x = 5 / 20 * 400 = 100.
        const float x = waveValues[i] / static_cast<float>(maxValue) * length;
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
}

void UIVerticalWaveProgress::SetValue(int value) {
    LogInfo("SetValue: {0} - Current Value: {1} - Max Value: {2}", value, currentValue, maxValue);
    const int chapter = Player().Statistic.LevelMap;
    bool chestOpened = false;
    for (size_t i = 0; i < wavePoints.size(); ++i) {
        // `value` is the wave to come, so 6 looks for the chest of wave 5. The exact comparison
        // works because the table's waves are whole numbers, which a float holds exactly at this
        // size.
        if (waveValues[i] != static_cast<float>(value - 1)) continue;
        const std::string key = fmt::format("{}", waveValues[i]);
        const int wave = ParseWave(key);
        // A chest claimed earlier is passed over, so ending its wave again just advances the bar.
        if (Player().Data.KeyActivity.CheckClaimedWave(chapter, wave)) continue;
        if (const auto popup = UIChestRewardPopup::Instance()) {
            popup->ShowChestRewards(RewardsOf(ListRewardWave, key), chapter, wave,
                                    [this, i, value] { OnChestClaimed(i, value); });
        }
        chestOpened = true;
    }
    // The bar and the HUD keep the old wave until the claim's callback advances them.
    if (chestOpened) return LogInfo("WAIT FOR CLAIM REWARD");
    LogInfo("KHONG CO REWARD DE CLAIM");
    Advance(value);
}

void UIVerticalWaveProgress::Advance(int value) {
    currentValue = value;
    UpdateProgressBar();
    if (const auto hud = UIBattle::Instance()) hud->ChangeWave(currentValue);
}

void UIVerticalWaveProgress::OnChestClaimed(size_t marker, int value) {
    ShowLook(*wavePoints.at(marker), ClaimedLook);
    // In a chapter of 10 waves, finishing wave 10 arrives as 11 and goes on to the victory; 10 or
    // less just moves the bar.
    if (value <= maxValue) return Advance(value);

    currentValue = value;
    // The record has moved on to the next chapter.
    const ConfigChapterRecord* chapter =
        GameConfigManager::ConfigChapter().GetChapterRecord(Player().Statistic.LevelMap - 1);
    PlaySfx(GameSFX::VICTORY);
    DelayedCall(*this, RealSecondsBeforeVictory, [this, chapter] {
        ShowVictory(chapter);
    }).InRealTime();
}

void UIVerticalWaveProgress::ShowVictory(const ConfigChapterRecord* chapter) {
    std::vector<CustomItemReward> rewards = VictoryRewards(chapter);
    // At error level, as the defeat logs its rewards too.
    for (const CustomItemReward& reward : rewards) {
        LogError("Reward:{} - {}", reward.itemId, reward.quantity);
    }
    const auto popup = UIEndGame::Instance();
    if (!popup) return;
    // The list is rolled once and copied into the callback, so the claim credits exactly what the
    // popup showed.
    popup->ShowPopup(true, maxValue, maxValue, rewards, [rewards] {
        Player().ClaimRewards(rewards);
        PostChapter();
    });
}

}  // namespace game
