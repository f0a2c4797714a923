#pragma once

#include <array>

#include "battle/flow/battle_ports.h"
#include "engine/tween/tween.h"
#include "pipe_board/board_ports.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class UnitBossHPBar;
class UnitCreep;

/// The battle's heads-up display: the counters, the boss's bar and the hold-to-fire button. It also
/// slides the screen's panels into place, and sets down the chapter's map. Any of its widgets may
/// be absent.
///
/// Create it after the battle manager. It must start later, to find the chapter and the wave of a
/// restored board, and to hear of a zombie at the base after the hit point has been taken off.
class UIBattle : public ManualSingletonMono<UIBattle>, public BattleHud, public BoardHud {
public:
    engine::Ref<engine::Label> txtGold;
    engine::Ref<engine::Label> txtWave;
    engine::Ref<engine::Label> textBaseHP;
    /// Full at `fullBaseHP`.
    engine::Ref<engine::Image> imgBaseHP;
    int fullBaseHP = 1;
    engine::Ref<engine::Label> textZombieRemain;
    engine::Ref<engine::SceneObject> tranZombieRemain;
    engine::Ref<UnitBossHPBar> unitBossHPBar;
    engine::Ref<engine::SceneObject> mapContainer;
    engine::Ref<engine::Button> btnFreeFire;
    engine::Ref<engine::Image> imgFreeFireCharge;

    engine::Ref<engine::SceneObject> topUIPanel;
    engine::Ref<engine::SceneObject> btnSell;
    engine::Ref<engine::SceneObject> highlightUIPanel;
    engine::Ref<engine::SceneObject> deployUIPanel;
    engine::Ref<engine::SceneObject> boardUIPanel;
    engine::Ref<engine::SceneObject> bottomUIPanel;

    /// The slides run in real time, and the delay before the first in game time.
    float topAnimationDuration = 0.8f;
    float bottomAnimationDuration = 0.8f;
    float animationDelay = 0.5f;
    engine::Ease animationEase = engine::Ease::OutBack;
    bool enterFromLeft = true;
    /// From their places to where the upper panels first appear.
    float topUIOffscreenPosition = -100;
    float bottomUIOffscreenPosition = 1000;

    void ShowBossHP(Unit& boss) override;
    void HideBossHP() override;
    void ShowBottomPanel() override;
    void HideBottomPanel() override;
    void SetHPText() override;
    /// Shows no more than the chapter's last wave.
    void ChangeWave(int wave);

    void OnHoldDown();
    void OnHoldUp();

    /// The places of the six panels in the scene, taken when the HUD starts.
    engine::Vec2 topUIOriginalPosition{0}, btnSellOriginalPosition{0};
    engine::Vec2 highlightUIOriginalPosition{0}, deployUIOriginalPosition{0};
    engine::Vec2 boardUIOriginalPosition{0}, bottomUIOriginalPosition{0};

private:
    void RegisterInstance() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnGoldChanged(int gold);
    /// After the battle has taken the hit point off.
    void OnCreepReachBase(UnitCreep& creep);
    void ShowWave(int wave);
    void PlaceMap(int chapter);
    void UpdateFreeFire(bool fighting);
    void UpdateZombiesLeft(bool fighting);

    struct Placed {
        engine::Ref<engine::SceneObject> panel;
        engine::Vec2 place;
    };
    std::array<Placed, 5> UpperPanels() const;
    engine::Routine Enter();
    void RaiseIntoPlace(const Placed& placed) const;
    engine::Tween SlideBottomPanel(float x) const;
    float BottomOffscreenX() const;

    int maxWave = 0;
};

}  // namespace game
