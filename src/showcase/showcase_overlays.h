#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/particle_settings.h"
#include "engine/scene/scene_object.h"

/// The pieces that the showcase director builds its effects and overlays from, at run time and
/// without templates. Each makes a new root object and starts its own animation; the caller keeps
/// the object, so that whatever outlives its animation goes with the director.
namespace game {

inline constexpr engine::Color ShowcaseYellow = engine::colors::Yellow;

/// A text in the world that swells in, holds for `hold` seconds, and rises as it fades out; then it
/// destroys itself. Size codes 0 to 4 are 5, 8, 12, 18 and 24 points, the larger ones bold and the
/// largest also underlined; any other code keeps the text's default size.
engine::SceneObject& BuildFloatingText(std::string text, engine::Vec3 position, int sizeCode,
                                       float hold);
/// A glowing ball with a yellow light, which swells and goes out in 0.2 s.
engine::SceneObject& BuildMuzzleFlash(engine::Vec3 position);
/// An object with one particle emitter, destroyed after `life` seconds.
engine::SceneObject& BuildEmitter(std::string name, engine::Vec3 position,
                                  engine::ParticleSettings settings, float life);
/// Fire bursting from the point with a red light that dies down; gone after 5 s.
engine::SceneObject& BuildBossExplosion(engine::Vec3 position);
/// A small ball that marks a point until it is destroyed.
engine::SceneObject& BuildMarker(engine::Vec3 position);

/// A full bar over the top of the screen, named "BOSS". It stays.
engine::SceneObject& BuildBossHealthBar();
/// A white flash over everything, gone after 0.4 s.
engine::SceneObject& BuildScreenFlash();
/// Black over everything: going away when `fadeIn`, else coming; destroyed once done.
/// `parent` may be empty.
engine::SceneObject& BuildScreenFade(float duration, bool fadeIn,
                                     engine::Ref<engine::SceneObject> parent);
/// A panel of three rewards that appear one by one. It stays, and credits nothing.
engine::SceneObject& BuildRewardsPanel();
/// "INSTALL NOW" in a green button that pulses for ever and takes no press.
engine::SceneObject& BuildInstallButton();

}  // namespace game
