#pragma once

#include <filesystem>
#include <memory>

namespace engine {

/// One sound on a device. It is silent until its first `Update`, and stops when destroyed. Neither clicks: it rises
/// from silence wherever in the file it starts, and fades out if it is still sounding.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    /// Called every frame. A pitch of zero holds the sound where it is.
    virtual void Update(float gain, float pitch) = 0;
};

/// Makes sounds heard. The game never asks it anything, so it plays the same without one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Null if no voice is free; throws if the file isn't Ogg Vorbis. The device must outlive the voice.
    virtual std::unique_ptr<AudioVoice> Open(const std::filesystem::path& file, double fromSeconds, bool loop) = 0;
};

}  // namespace engine
