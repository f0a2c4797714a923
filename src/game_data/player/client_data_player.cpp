/*
 * Credits rewards to the player's record, moves the campaign on and keeps the battle gold.
 * `ClaimReward` picks a counter by item id; experience goes on through `GainExp`, which turns it
 * into levels and then tells the leaderboard, the quests and the event listeners. Each operation
 * changes the record first and saves last, because `SaveData` copies the record as it stands at
 * that moment.
 */
#include "game_data/player/client_data_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/helpers/saturating.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_account_level.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/constants/game_keys.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/player_json.h"
#include "game_data/quests/quest_manager.h"
#include "game_data/web/leaderboard_manager.h"

namespace game {
namespace {

constexpr std::string_view ShardMark = "shard_";
constexpr int QuestLevel = 25;
/// An absurd amount of experience must not start a web request for each of its levels.
constexpr int MaxLevelUpsAnnounced = 50;

// Pays for levels one at a time and keeps the remainder. If level 1 costs 100 and level 2 costs
// 150, then 300 experience at level 1 ends at level 3 with 50 left.
void SpendExpOnLevels(PlayerStatistics& statistic) {
    while (statistic.Level < PlayerStatistics::MaxProgress) {
        const auto* row = GameConfigManager::ConfigAccountLevel().GetRecordByLevel(statistic.Level);
        // A row that costs nothing would never use up the experience, and the loop would hand out
        // free levels up to the cap. Stopping here keeps the experience for later.
        if (!row || row->exp <= 0) {
            return engine::LogError("ConfigAccountLevel has no usable row for level {}",
                                    statistic.Level);
        }
        if (statistic.Exp < row->exp) return;
        statistic.Exp -= row->exp;
        ++statistic.Level;
    }
}

void AnnounceLevel(const std::string& playerId, int level) {
    if (SceneName::IsMainGameScene()) PlaySfx(GameSFX::LEVEL_UP);
    const auto leaderboard = LeaderboardManager::Instance();
    if (!leaderboard) return;
    leaderboard->UpdatePlayerScore(
        playerId, level, PFConstants::STAT_LEVEL, [](bool success, const std::string& error) {
            if (!success) return engine::LogError("Failed to update player level: {}", error);
            engine::LogInfo("Player level updated successfully.");
        });
}

// Listeners and quests are told before `ClaimReward` saves, but after the level and the remainder
// are final.
void GainExp(ClientDataPlayer& player, int amount) {
    PlayerStatistics& statistic = player.Statistic;
    statistic.Exp = SaturatingAdd(statistic.Exp, amount);
    // At error level on purpose, like the other progress messages of the game.
    engine::LogError("EXP: {}", statistic.Exp);

    const int before = statistic.Level;
    SpendExpOnLevels(statistic);
    const int after = statistic.Level;
    // Only the last levels of a big jump are announced: from 1 to 80 it starts at 30 and announces
    // 31 to 80, which is 50 calls.
    for (int announced = std::max(before, after - MaxLevelUpsAnnounced); announced < after;) {
        AnnounceLevel(player.PlayerId, ++announced);
    }
    // Counts only on the gain that crosses the mark: 24 to 27 counts once, 25 to 26 does not.
    if (before < QuestLevel && after >= QuestLevel) CountQuestAction(QuestActionId::LEVEL_UP_25, 1);
    // Published even when no level was gained, since the experience has changed.
    GameEventPublisher::OnExpChange(after);
}

// Turns "shard_gatling_turret" into "gatling_turret". Each mark met from left to right is cut out,
// and the search resumes at the cut, so a mark that forms across the cut stays.
std::string TurretOfShard(std::string itemId) {
    for (size_t at = 0; (at = itemId.find(ShardMark, at)) != std::string::npos;) {
        itemId.erase(at, ShardMark.size());
    }
    return itemId;
}

/// False when there is no such turret.
bool GainShards(PlayerInventory& inventory, const std::string& turret, int amount) {
    // The turret needs both an inventory entry and a row in the hero table; otherwise nothing is
    // changed.
    ItemInventoryData* entry = inventory.GetItemInstance(turret);
    if (!entry || !GameConfigManager::ConfigHero().GetConfigRecordByPrefab(turret)) {
        engine::LogError("ClaimReward: {} not found in turrets list", turret);
        return false;
    }
    ItemHero::SetShards(*entry, SaturatingAdd(ItemHero::GetShards(entry), amount));
    return true;
}

}  // namespace

void ClientDataPlayer::SaveData() const {
    // The lambda owns its copy, so later changes to the live player cannot slip into a text that
    // is still being made.
    engine::Saves().SetSnapshot(GameSaveKey::KEY_PLAYER_DATA,
                                [copy = *this] { return PlayerToJson(copy); });
}

void ClientDataPlayer::ClaimReward(const CustomItemReward& reward) {
    const std::string& id = reward.itemId;
    const int quantity = reward.quantity;
    if (id == PFConstants::GOLD) {
        Currency.SetGold(SaturatingAdd(Currency.Gold(), quantity));
    } else if (id == PFConstants::GEM) {
        Currency.SetGem(SaturatingAdd(Currency.Gem(), quantity));
    } else if (id == "SP") {
        Currency.SetSkillPoint(SaturatingAdd(Currency.SkillPoint(), quantity));
    } else if (id == "star") {
        int& stars = Data.KeyActivity.currentWeeklyStar;
        stars = SaturatingAdd(stars, quantity);
    } else if (id == "EXP") {
        GainExp(*this, quantity);
    } else if (id.find(ShardMark) != std::string::npos) {
        // Nothing was credited, so there is nothing to save.
        if (!GainShards(Inventory, TurretOfShard(id), quantity)) return;
    }
    SaveData();
}

void ClientDataPlayer::ClaimRewards(const std::vector<CustomItemReward>& rewards) {
    // Each reward saves by itself, so one that fails does not hold back those after it.
    for (const CustomItemReward& reward : rewards) ClaimReward(reward);
}

bool ClientDataPlayer::IncreaseWave() {
    const auto waves = GameConfigManager::ConfigChapterWave().GetConfigs(Statistic.LevelMap);
    // Decided before `LevelMap` changes, as the wave count belongs to the old chapter. With 10
    // waves, wave 9 leads to 10, and wave 10 leads to wave 1 of the next chapter.
    const bool chapterDone = Statistic.Wave == std::ssize(waves);
    if (chapterDone) {
        Statistic.LevelMap = SaturatingAdd(Statistic.LevelMap, 1);
        Statistic.Wave = 1;
        Statistic.LongestWave = 1;
    } else {
        Statistic.Wave = SaturatingAdd(Statistic.Wave, 1);
    }
    SaveData();
    return chapterDone;
}

void ClientDataPlayer::IncreaseGoldBattle(int amount) {
    Currency.SetGoldBattle(SaturatingAdd(Currency.GoldBattle(), amount));
    // The quests count the full amount, even where the balance itself saturates.
    CountQuestAction(QuestActionId::GAIN_GOLD, amount);
    SaveData();
}

void ClientDataPlayer::DecreaseGoldBattle(int amount) {
    Currency.SetGoldBattle(SaturatingSubtract(Currency.GoldBattle(), amount));
    SaveData();
}

}  // namespace game
