/*
 * Plays the showcase timeline and turns its events into calls on the director. Both play methods
 * ask the timeline to start and, if it agrees, run the same routine, which feeds it the frame time
 * until it reports that it is done. The timeline hands events back through a callback, and
 * ExecuteTimelineEvent chooses the action by type. Spawn names, time scales and fields of view are
 * checked first; an event that fails is logged and skipped, and playback goes on.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "showcase/cpi_script.h"

// The director's timeline: its playback, and what each kind of event does.
namespace game {

using namespace engine;

namespace {

// Inclusive: a time scale of 100 is accepted.
constexpr float MaxTimeScale = 100;
// Exclusive: a field of view of 180 degrees is refused.
constexpr float MaxFieldOfView = 180;
constexpr float CameraMoveSeconds = 1;

/// A template name is looked up under a fixed folder, so it may not name a path.
bool IsTemplateName(std::string_view name) {
    // With '.' and '/' left out, a name such as "../boss" fails. The cast is needed because
    // isalnum is undefined for negative char values.
    return !name.empty() && std::ranges::all_of(name, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-';
    });
}

/// Towards zero, and within the range of a level.
int TruncatedLevel(float level) {
    // 2.9 becomes 2 and -2.9 becomes -2. The upper bound is half the int range because the largest
    // int rounds up to 2147483648 as a float, which no longer fits an int; halved, it rounds to
    // 1073741824, which does.
    return static_cast<int>(std::clamp(std::trunc(level), float(std::numeric_limits<int>::min()),
                                       float(std::numeric_limits<int>::max() / 2)));
}

}  // namespace

void CPIScript::AddCurrentSetupToTimeline() {
    timeline.AddCurrentSetupToTimeline(selectedTurretName, turretSpawnCount);
}

void CPIScript::PlayTimeline() {
    // Without the timeline's consent no routine starts, so a refused call leaves its time as it
    // was.
    if (timeline.PlayTimeline()) StartRoutine(PlayEvents());
}

void CPIScript::PlayDetailedTimeline() {
    if (timeline.PlayDetailedTimeline()) StartRoutine(PlayEvents());
}

Routine CPIScript::PlayEvents() {
    // Reset before the first step, so each playback starts from zero. Step runs once before the
    // first wait, and the routine ends as soon as it returns false.
    timeline.timelineCurrentTime = 0;
    const ShowcaseTimeline::Execute execute = [this](const TimelineEvent& event) {
        ExecuteTimelineEvent(event);
    };
    while (timeline.Step(Time::Delta(), execute)) co_await NextFrame();
}

void CPIScript::ExecuteTimelineEvent(const TimelineEvent& event) {
    using enum TimelineEventType;
    const auto type = static_cast<TimelineEventType>(event.eventType);
    // Only these two types use the text as a template name. Floating text is merely displayed and
    // may hold any characters.
    const bool named = type == SpawnTurret || type == SpawnCreep;
    if (named && !IsTemplateName(event.stringParam)) {
        LogWarning("Timeline event ignored: \"{}\" is not a template name", event.stringParam);
        return;
    }
    switch (type) {
        case SpawnTurret: SpawnSpecificTurret(event.stringParam, event.intParam); break;
        case SpawnCreep: SpawnCreeps({{event.stringParam, event.intParam, 1}}); break;
        case CameraShake: ShakeCamera(event.floatParam1, event.floatParam2); break;
        case SlowMotion:
            // Written as "not inside the range" so that NaN, for which every comparison is false,
            // is refused too. Zero is refused as well.
            if (!(event.floatParam1 > 0 && event.floatParam1 <= MaxTimeScale)) {
                LogWarning("Timeline event ignored: time scale {} is outside 0 to {}",
                           event.floatParam1, MaxTimeScale);
                return;
            }
            ActivateSlowMotion(event.floatParam1, event.floatParam2);
            break;
        case MoveCamera:
            if (mainCamera) TweenMove(mainCamera->Object(), event.vector3Param, CameraMoveSeconds);
            break;
        case ZoomCamera:
            if (!(event.floatParam1 > 0 && event.floatParam1 < MaxFieldOfView)) {
                LogWarning("Timeline event ignored: field of view {} is outside 0 to {}",
                           event.floatParam1, MaxFieldOfView);
                return;
            }
            if (mainCamera) {
                TweenField(*mainCamera, &Camera::fieldOfView, event.floatParam1, event.floatParam2);
            }
            break;
        // Inside this function the bare name means the enumerator, which hides the method of the
        // same name; hence "this->" here and in the cases below that share a name.
        case PlaySound: this->PlaySound({}, event.intParam, 1); break;
        case KillEnemy: KillRandomEnemy(); break;
        case OrbitCamera: OrbitCameraAround(event.floatParam1, event.floatParam2); break;
        case QuickCutMontage: PlayQuickCutMontage(event.intParam); break;
        case ShowVictoryUI: this->ShowVictoryUI(true); break;
        // A vector left at zero does not mean the origin here: SpawnParticleEffect passes it to
        // EffectPosition, which picks a place.
        case ParticleEffect: SpawnParticleEffect(event.intParam, event.vector3Param); break;
        // Zero in the integer uncovers the scene from black; any other value covers it.
        case FadeScreen: ApplyScreenFade(event.floatParam1, event.intParam == 0); break;
        case ShowFloatingText:
            this->ShowFloatingText(event.stringParam, event.vector3Param, event.intParam,
                                   event.floatParam1);
            break;
        case ShowMuzzleFlash: this->ShowMuzzleFlash(event.vector3Param); break;
        case UpgradeTurret:
            // The integer already holds the turret's index, so the level travels as a float and
            // has to be converted.
            this->UpgradeTurret(event.intParam, TruncatedLevel(event.floatParam1));
            break;
        case ShowBossHealthBar: this->ShowBossHealthBar(true); break;
        case ActivatePowerUp: this->ActivatePowerUp({}, 0); break;
        case BossTakeDamage: ShowBossTakeDamage(event.vector3Param); break;
        case BossDeath: TriggerBossDeath(); break;
        case ShowRewards: this->ShowRewards(); break;
        case ShowInstallButton: this->ShowInstallButton(); break;
        default: break;
    }
}

}  // namespace game
