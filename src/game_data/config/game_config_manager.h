#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/singletons/manual_singleton_mono.h"
#include "game_data/config/config_table.h"

namespace game {

class ConfigHero;
class ConfigEnemy;
class ConfigSpriteResource;
class ConfigChapter;
class ConfigAccountLevel;
class ConfigPlayerName;
class ConfigDailyReward;
class ConfigQuest;
class ConfigSkillTree;
class ConfigPipeCost;
class ConfigChapterWave;
class ConfigAvatar;
class ConfigBonusPipe;
class ConfigBonusItem;

/// Owns the tables, which live as long as the process. The first manager that a scene creates loads
/// them; until then they are empty. Every manager sets the frame rate. To use a table, include its
/// own header as well.
class GameConfigManager : public ManualSingletonMono<GameConfigManager> {
public:
    /// Where the tables lie among the resources, and their replacements in the data folder.
    static constexpr std::string_view CONF_PATH_SHARE = "Configs/Share/";

    int defaultTargetFrame = 60;

    // Set in the scene, and read by nothing.
    bool loadConfigImmediately = false;
    std::string APPLE_STORE_ID;
    std::string urlWebGame;
    std::string mailSupport;
    std::string linkFacebook, linkGroupFacebook, linkYouTube, linkReddit, linkTwitter, linkDiscord,
        linkSupport, linkInstagram, linkTelegram, linkTermOfService, linkPrivacyPolice,
        linkFeedback, linkTiktok;
    engine::Ref<engine::Component> loadJsonObserver;
    static constexpr std::string_view CONF_PATH_CLIENT_ONLY = "Configs/ClientOnly/";
    static constexpr std::string_view CONF_PATH_SERVER_ONLY = "_AppGame/Editor/ConfigServerOnly/";
    static inline std::vector<std::pair<IZQConfigDataTable*, std::string>> listLoadConfigLocal;
    static inline std::vector<std::string> listLoadConfigTextAsset;
    static inline std::vector<std::string> listFieldInfos;

    static game::ConfigHero& ConfigHero();
    static game::ConfigEnemy& ConfigEnemy();
    static game::ConfigSpriteResource& ConfigSpriteResource();
    static game::ConfigChapter& ConfigChapter();
    static game::ConfigAccountLevel& ConfigAccountLevel();
    static game::ConfigPlayerName& ConfigPlayerName();
    static game::ConfigDailyReward& ConfigDailyReward();
    static game::ConfigQuest& ConfigQuest();
    static game::ConfigSkillTree& ConfigSkillTree();
    static game::ConfigPipeCost& ConfigPipeCost();
    static game::ConfigChapterWave& ConfigChapterWave();
    static game::ConfigAvatar& ConfigAvatar();
    static game::ConfigBonusPipe& ConfigBonusPipe();
    static game::ConfigBonusItem& ConfigBonusItem();

    /// Loads every table, once per process. One that is broken is logged, and the rest still load.
    static void LoadAllConfigLocal();

private:
    void RegisterInstance() override;

    static inline bool loadConfig = true;
};

}  // namespace game
