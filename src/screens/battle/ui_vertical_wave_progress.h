#pragma once

#include <vector>

#include "battle/flow/battle_ports.h"
#include "engine/ui/image.h"
#include "foundation/lists/ui_common_comp.h"
#include "game_data/config/json_cells.h"

namespace game {

struct ConfigChapterRecord;

/// The chapter's wave bar, with a chest marker for each wave that pays one. It also runs the end
/// of a wave on the screen: the chest of the finished wave, and after the chapter's last chest the
/// victory, whose claim credits the chapter's rewards and posts the chapter to the leaderboard.
/// The key H ends a wave on the bar alone.
class UIVerticalWaveProgress : public ManualSingletonMono<UIVerticalWaveProgress>, public WaveBar {
public:
    /// Its width is the bar's length.
    engine::Ref<engine::SceneObject> barContainer;
    /// Holds the markers, which keep to its left edge.
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::Image> fillImage;
    /// The marker. Its first image shows the chest, from its sprites: unclaimed, then claimed. Its
    /// first text is the wave.
    engine::Ref<UICommonComp> uiReward;

    /// Takes the finished wave + 1 while the player's record still holds the finished wave.
    void SetValue(int value) override;
    void UpdateProgressBar();
    void LoadChapterWave();
    void AddWavePoint(engine::SceneObject& point, float value);
    void PositionWavePoints();

    /// The wave to be played next, once a wave of this scene has ended.
    int CurrentValue() const { return currentValue; }
    int MaxValue() const { return maxValue; }

private:
    void RegisterInstance() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnChestClaimed(size_t marker, int value);
    void ShowVictory(const ConfigChapterRecord* chapter);
    void Advance(int value);

    std::vector<engine::Ref<engine::SceneObject>> wavePoints;
    std::vector<float> waveValues;
    /// The chapter's table, read only; null when it has none.
    const RewardsByWave* ListRewardWave = nullptr;
    int maxValue = 100;
    int currentValue = 0;
};

/// What a victory in the chapter pays: its rewards, and every other time some shards of a random
/// turret. Null pays only the shards.
std::vector<CustomItemReward> VictoryRewards(const ConfigChapterRecord* chapter);

}  // namespace game
