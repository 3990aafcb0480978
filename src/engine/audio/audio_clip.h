#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// A sound such as "effects/click" or "voice/en/praise_1". It holds no samples: a device streams them as it plays.
class AudioClip : public Asset {
public:
    /// A clip made in code is silence of that length.
    explicit AudioClip(float seconds, int sampleRate = 44100, int channels = 1)
        : m_Length(seconds), m_SampleRate(sampleRate), m_Channels(channels) {}

    /// In seconds.
    float Length() const { return m_Length; }
    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }

    /// The last part of the path, unless the clip has been given another name.
    std::string GetName() const { return m_Name.empty() ? Asset::GetName() : m_Name; }
    /// The same sound under another name.
    std::shared_ptr<AudioClip> Renamed(std::string name) const;

    /// The loader behind `Resources::Load<AudioClip>`.
    static std::shared_ptr<Asset> Load(const std::string& path);

private:
    std::string m_Name;
    float m_Length;
    int m_SampleRate;
    int m_Channels;
};

}  // namespace engine
