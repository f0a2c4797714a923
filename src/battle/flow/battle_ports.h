#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/singletons/supplier.h"
#include "game_data/player/custom_item_reward.h"

/// What the battle needs of the board, the screens and the showcase. It reaches each through
/// `Supplier`, and runs without any of them.
namespace game {

class Unit;
struct ConfigEnemyRecord;

class BattleBoard {
public:
    static constexpr std::string_view SupplierName = "PipeLineManager";

    /// Prepares a setup phase. The first call in a scene may restore a saved board, and with it the
    /// chapter, the wave, the battle gold and the base's hit points.
    virtual void SetupGame() = 0;
    virtual void SaveData() = 0;
    virtual void ClearDataSaveBattle() = 0;
    virtual void ToggleEndAmmoUI(bool shown) = 0;
    /// Spawns the turrets.
    virtual void OnStartBattle() = 0;
    /// Whether the Start piece reaches any end piece.
    virtual bool CheckAvailablePath() = 0;

protected:
    ~BattleBoard() = default;
};

class BattleHud {
public:
    static constexpr std::string_view SupplierName = "UIBattle";

    virtual void ShowBottomPanel() = 0;
    virtual void ShowBossHP(Unit& boss) = 0;
    virtual void HideBossHP() = 0;

protected:
    ~BattleHud() = default;
};

class WaveBar {
public:
    static constexpr std::string_view SupplierName = "UIVerticalWaveProgress";

    /// Takes the finished wave + 1, and runs the chest and the victory that it may bring.
    virtual void SetValue(int wave) = 0;

protected:
    ~WaveBar() = default;
};

class EndPopup {
public:
    static constexpr std::string_view SupplierName = "UIEndGame";

    /// Stops every tween of the game before it opens.
    virtual void ShowPopup(bool victory, int currentWave, int maxWave,
                           const std::vector<CustomItemReward>& rewards,
                           std::function<void()> onClaimed) = 0;

protected:
    ~EndPopup() = default;
};

class NewZombieNotice {
public:
    static constexpr std::string_view SupplierName = "UINewZombie";

    virtual void NotifyNewZombie(const ConfigEnemyRecord& zombie) = 0;

protected:
    ~NewZombieNotice() = default;
};

class SceneIris {
public:
    static constexpr std::string_view SupplierName = "UIFadeScene";

    /// The scene was entered behind a closed iris, which has not opened yet.
    static inline bool fadedInScene = false;

    virtual void FadeOutScene(float timeDelay) = 0;

protected:
    ~SceneIris() = default;
};

/// Its presence alone counts: the battle's state stands still, and turrets skip their assembly.
class StagingBench {
public:
    static constexpr std::string_view SupplierName = "SetupCPI";

protected:
    ~StagingBench() = default;
};

}  // namespace game
