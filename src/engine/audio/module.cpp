/*
 * Registers the audio components and mixer assets, and gives clips a loader that reads the sound
 * index.
 */
#include "engine/audio/module.h"

#include "engine/assets/registry.h"
#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource, AudioListener, AudioMixer, AudioMixerGroup>();
    registry.AddLoader<AudioClip>(AudioClip::Load);
}

}  // namespace engine
