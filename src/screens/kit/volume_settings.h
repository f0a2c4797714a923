#pragma once

namespace engine {
class Slider;
}

/// The music and effects volumes that the settings screens show and change. They are stored in
/// the preferences; before the first change, the sound service's own volumes stand for them.
namespace game {

float StoredMusicVolume();
float StoredSFXVolume();
/// Gives the sliders the stored volumes without telling their listeners. Either may be null.
void ShowStoredVolumes(engine::Slider* music, engine::Slider* sfx);

/// Stores the volume and applies it to every music source.
void StoreMusicVolume(float volume);
/// Stores the volume and applies it to every effect source.
void StoreSFXVolume(float volume);

}  // namespace game
