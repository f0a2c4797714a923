#pragma once

#include <string>
#include <vector>

#include "engine/scene/rect_transform.h"
#include "game_data/config/config_enums.h"
#include "game_data/stats/upgrade_assets.h"

// Records of earlier designs of waves, backgrounds and card draws. Nothing makes or reads them.
namespace game {

struct EnemyWaveData {
    int numEnemy = 0;
    std::string unit;
    bool isBoss = false;
    int level = 0;
};

struct WaveData {
    std::vector<EnemyWaveData> enemies;
    std::string fixedEvent;
    /// Seconds.
    float delayNextWave = 0;
};

struct BackgroundData {
    std::vector<engine::Ref<engine::RectTransform>> backgrounds;
    float scrollSpeed = 100;
};

/// The skills chosen for one hero.
struct CacheSelectSkill {
    std::string heroName;
    std::vector<std::string> listSkillName;
};

struct ItemRandomRecord {
    std::string title;
    const CardUpgrade* cardUpgrade = nullptr;
    ItemRarity rarity = ItemRarity::Common;
    float probability = 0;
    bool unique = false;
};

}  // namespace game
