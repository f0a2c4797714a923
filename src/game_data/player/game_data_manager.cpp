/*
 * Holds the one live player record, and fills it from the save store when a manager is created. In
 * scratch mode the real progress is set aside after loading and put back on destruction.
 */
#include "game_data/player/game_data_manager.h"

#include <utility>

#include "engine/storage/storage.h"
#include "foundation/helpers/utils.h"
#include "game_data/constants/game_keys.h"
#include "game_data/player/player_json.h"

namespace game {
namespace {

constexpr int PlayerIdLength = 6;

/// Without a stored record, the one that is held stays.
void LoadStored(ClientDataPlayer& player) {
    try {
        const auto text = engine::Saves().Get(GameSaveKey::KEY_PLAYER_DATA);
        if (text) player = PlayerFromJson(*text);
    } catch (const std::exception& error) {
        // The unreadable record is set aside before a fresh player replaces it, because
        // `CompleteIdentity` then finds no id and saves at once.
        engine::Saves().SetAside(error.what());
        player = ClientDataPlayer();
    }
}

void CompleteIdentity(ClientDataPlayer& player) {
    if (player.PlayerId.empty()) {
        player.PlayerId = Utils::GenerateRandomHexString(PlayerIdLength);
        player.Profile.displayName = "Player" + player.PlayerId;
        player.SaveData();
    }
    // A fresh profile starts with "rank1", so this serves records loaded with an empty avatar.
    if (player.Profile.avatar.empty()) {
        player.Profile.avatar = "swordman";
        player.SaveData();
    }
}

}  // namespace

ClientDataPlayer& GameDataManager::PlayerMe() {
    static ClientDataPlayer player;
    return player;
}

void GameDataManager::OnCreate() {
    if (!instance) instance = this;
    // Also before a scratch player, so that what is put back afterwards is the stored progress.
    LoadStored(PlayerMe());
    if (scratch) {
        // Must come before `CompleteIdentity`, which saves the new scratch player.
        engine::Saves().BeginScratch();
        realPlayer = std::exchange(PlayerMe(), ClientDataPlayer());
    }
    CompleteIdentity(PlayerMe());
}

void GameDataManager::OnDestroy() {
    // Set only by a manager that began a scratch session, so others leave the live player alone.
    if (!realPlayer) return;
    engine::Saves().EndScratch();
    PlayerMe() = *std::exchange(realPlayer, std::nullopt);
}

}  // namespace game
