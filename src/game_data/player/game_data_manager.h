#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game_data/player/client_data_player.h"

namespace game {

/// Loads the player's record when its scene opens, and gives a new player an id and a name. A save
/// that cannot be read is set aside, and the game goes on with a new player. Create it before
/// anything that reads the record.
class GameDataManager : public engine::Component {
public:
    static inline engine::Ref<GameDataManager> instance;

    /// For scenes that must leave the save alone: while this component lives, the record is a new
    /// player's and is saved in memory only. The quest and leaderboard managers have a flag
    /// of the same name.
    bool scratch = false;

    // Not in use.
    static inline std::map<int, std::vector<int>> cacheItemRewardsCampaign;
    static inline int CacheLevelMap = 1;

    /// The same object for the whole process. Loading assigns into it, which ends pointers into its
    /// lists and maps.
    static ClientDataPlayer& PlayerMe();
    static void SaveData() { PlayerMe().SaveData(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Held while a scratch player stands in.
    std::optional<ClientDataPlayer> realPlayer;
};

}  // namespace game
