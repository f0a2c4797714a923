#include "content/services.h"

#include "content/scenes/tutorial_view.h"
#include "engine/scene/world.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/singletons/global_data.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/quests/quest_manager.h"
#include "game_data/web/api_manager.h"
#include "game_data/web/leaderboard_manager.h"

namespace game {
namespace {

/// Each has an object of its own, since some outlive the scene and a second one removes its object.
template <class Service>
Service& AddService() {
    return engine::CreateObject(engine::TypeName(typeid(Service))).Add<Service>();
}

}  // namespace

void AddLastingServices() {
    AddService<GlobalData>();
    if (!AudioManager::instance) AddService<AudioManager>();
}

void AddServices(Player player) {
    const bool scratch = player == Player::Scratch;
    AddLastingServices();
    AddService<GameConfigManager>();
    AddService<GameDataManager>().scratch = scratch;
    AddService<SpriteResourceManager>();
    AddService<ObjectPoolManager>();
    AddService<QuestManager>().scratch = scratch;
    AddService<LeaderboardManager>().scratch = scratch;
    AddService<APIManager>();
    // It reads the player's progress, and a scratch player's would start it anew.
    if (!scratch) AddTutorialDirector();
}

}  // namespace game
