/*
 * Gives access to one shared instance of each config table and fills them all at registration. A
 * table comes into being when its accessor is first called, so one that is asked for before the
 * load is simply empty. Registration sets the frame rate, registers the instance, publishes the
 * data path and then loads the tables in a fixed order.
 */
#include "game_data/config/game_config_manager.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/storage/storage.h"
#include "foundation/singletons/global_data.h"
#include "game_data/config/config_account_level.h"
#include "game_data/config/config_avatar.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_bonus_pipe.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/config_daily_reward.h"
#include "game_data/config/config_enemy.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/config_player_name.h"
#include "game_data/config/config_quest.h"
#include "game_data/config/config_skill_tree.h"
#include "game_data/config/config_sprite_resource.h"

namespace game {
namespace {

template <class Table>
Table& Shared() {
    // Each table type gets its own static, built on the first call. It belongs to the program and
    // not to a manager, so references to it stay valid when a manager is destroyed.
    static Table table;
    return table;
}

}  // namespace

ConfigHero& GameConfigManager::ConfigHero() {
    // Inside the class the bare name means the accessor, so the table type needs its `game::`
    // qualifier, here and in the accessors below.
    return Shared<game::ConfigHero>();
}

ConfigEnemy& GameConfigManager::ConfigEnemy() {
    return Shared<game::ConfigEnemy>();
}

ConfigSpriteResource& GameConfigManager::ConfigSpriteResource() {
    return Shared<game::ConfigSpriteResource>();
}

ConfigChapter& GameConfigManager::ConfigChapter() {
    return Shared<game::ConfigChapter>();
}

ConfigAccountLevel& GameConfigManager::ConfigAccountLevel() {
    return Shared<game::ConfigAccountLevel>();
}

ConfigPlayerName& GameConfigManager::ConfigPlayerName() {
    return Shared<game::ConfigPlayerName>();
}

ConfigDailyReward& GameConfigManager::ConfigDailyReward() {
    return Shared<game::ConfigDailyReward>();
}

ConfigQuest& GameConfigManager::ConfigQuest() {
    return Shared<game::ConfigQuest>();
}

ConfigSkillTree& GameConfigManager::ConfigSkillTree() {
    return Shared<game::ConfigSkillTree>();
}

ConfigPipeCost& GameConfigManager::ConfigPipeCost() {
    return Shared<game::ConfigPipeCost>();
}

ConfigChapterWave& GameConfigManager::ConfigChapterWave() {
    return Shared<game::ConfigChapterWave>();
}

ConfigAvatar& GameConfigManager::ConfigAvatar() {
    return Shared<game::ConfigAvatar>();
}

ConfigBonusPipe& GameConfigManager::ConfigBonusPipe() {
    return Shared<game::ConfigBonusPipe>();
}

ConfigBonusItem& GameConfigManager::ConfigBonusItem() {
    return Shared<game::ConfigBonusItem>();
}

void GameConfigManager::LoadAllConfigLocal() {
    // Reads the flag and clears it in one step. Loading appends rows, so a second pass over the
    // same files would double every table.
    if (!std::exchange(loadConfig, false)) return;
    const auto load = [](IZQConfigDataTable& table, std::string_view name) {
        // `true` tries the data folder first, so a file there takes the place of the resource of
        // the same name.
        table.LoadFromAssetPath(fmt::format("{}{}", CONF_PATH_SHARE, name), true);
    };
    // A failed load is logged inside the table and does not throw, so the tables after it are
    // still loaded.
    load(ConfigHero(), "ConfigHero");
    load(ConfigEnemy(), "ConfigEnemy");
    load(ConfigSpriteResource(), "ConfigSpriteResource");
    load(ConfigChapter(), "ConfigChapter");
    load(ConfigAccountLevel(), "ConfigAccountLevel");
    load(ConfigPlayerName(), "ConfigPlayerName");
    load(ConfigDailyReward(), "ConfigDailyReward");
    load(ConfigQuest(), "ConfigQuest");
    load(ConfigSkillTree(), "ConfigSkillTree");
    load(ConfigPipeCost(), "ConfigPipeCost");
    // After the pipes, which the waves name.
    load(ConfigChapterWave(), "ConfigChapterWave");
    load(ConfigAvatar(), "ConfigAvatar");
    load(ConfigBonusPipe(), "ConfigBonusPipe");
    load(ConfigBonusItem(), "ConfigBonusItem");
}

void GameConfigManager::RegisterInstance() {
    // Before the base, which destroys a duplicate.
    engine::Time::SetTargetFrameRate(defaultTargetFrame);
    ManualSingletonMono::RegisterInstance();
    // A text copy of the folder, taken once. Table loading asks the engine for the folder itself
    // and does not read this.
    GlobalData::DataPath = engine::DataFolder().string();
    LoadAllConfigLocal();
}

}  // namespace game
