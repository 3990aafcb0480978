#pragma once

#include <span>

#include "engine/audio/audio_device.h"

namespace platform {

/// The default sound card, or null if there is none. Only one device may exist at a time.
std::shared_ptr<engine::AudioDevice> OpenSoundCard();

/// The same mixer without a sound card: it moves on only as its output is fetched.
class LoopbackDevice : public engine::AudioDevice {
public:
    static constexpr int SampleRate = 48000;

    /// Throws if the sound library can't give one.
    static std::shared_ptr<LoopbackDevice> Create();

    /// The next samples, left and right in turn.
    virtual void Render(std::span<float> samples) = 0;
};

}  // namespace platform
