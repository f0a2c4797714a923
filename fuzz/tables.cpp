#include <tuple>

#include "entries.h"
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
#include "game_data/config/game_config_manager.h"

namespace fuzz {
namespace {

/// Loads the text as the game loads a table, and then as the JSON form that the table writes.
template <class Table>
void Load(std::string_view text) {
    Table table;
    table.LoadFromTextAsset("fuzz", text);
    Table again;
    again.LoadFromJson(table.ConvertToJson());
}

}  // namespace

void Tables(std::string_view input) {
    // The waves name the pipes of the shared table, which the game loads before them.
    game::ConfigPipeCost& pipes = game::GameConfigManager::ConfigPipeCost();
    pipes.Clear();
    pipes.LoadFromTextAsset("fuzz", input);
    // The tray draws only when some row has a weight.
    if (pipes.FindFirst([](const auto& row) { return row.weightRandom > 0; })) {
        std::ignore = pipes.RandomRecord();
    }
    std::ignore = pipes.GetRandomTurret();

    Load<game::ConfigHero>(input);
    Load<game::ConfigEnemy>(input);
    Load<game::ConfigSpriteResource>(input);
    Load<game::ConfigChapter>(input);
    Load<game::ConfigAccountLevel>(input);
    Load<game::ConfigPlayerName>(input);
    Load<game::ConfigDailyReward>(input);
    Load<game::ConfigQuest>(input);
    Load<game::ConfigSkillTree>(input);
    Load<game::ConfigPipeCost>(input);
    Load<game::ConfigChapterWave>(input);
    Load<game::ConfigAvatar>(input);
    Load<game::ConfigBonusPipe>(input);
    Load<game::ConfigBonusItem>(input);
}

}  // namespace fuzz
