#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "pipe_board/board_ports.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Image;
class Label;
}  // namespace engine

namespace game {

/// The alert before a boss's wave. It pauses the game, plays in real time, closes itself and lets
/// the game go on.
class UIBossWarning : public ManualSingletonMono<UIBossWarning>, public BossWarning {
public:
    /// Not the component's own object, which has to stay active.
    engine::Ref<engine::SceneObject> uiContent;
    /// It comes to rest at the anchored position (0, 0).
    engine::Ref<engine::SceneObject> warningPanel;
    engine::Ref<engine::SceneObject> mainSkullIcon;
    std::vector<engine::Ref<engine::SceneObject>> smallSkullIcons;
    engine::Ref<engine::Label> bossText;
    engine::Ref<engine::Label> warningText;
    engine::Ref<engine::Image> warningBackground;
    /// These three may be absent.
    engine::Ref<engine::AudioSource> audioSource;
    const engine::AudioClip* warningSound = nullptr;
    const engine::AudioClip* skullSound = nullptr;

    float entranceDelay = 0.2f;
    float entranceDuration = 0.5f;
    float textAnimDuration = 0.3f;
    float skullAnimDuration = 0.5f;

    void ShowBossWarning() override;
    /// Ends by setting the time scale to 1, whoever else has paused the game.
    void HideBossWarning();

private:
    void RegisterInstance() override;

    void ResetLook();
    void PlayEntrance();
    void PopSmallSkulls();
    void OnSkullLanded();
    void PunchTexts();
    engine::Routine Pulse();
    void PlayClip(const engine::AudioClip* clip);

    bool isAnimating = false;
    engine::Sequence mainSequence;
};

}  // namespace game
