#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Named volumes in decibels, which its groups follow.
class AudioMixer : public Asset {
public:
    /// At this level and below nothing is heard.
    static constexpr float SilentDecibels = -80;

    /// False if the mixer has no such parameter.
    bool SetParameter(const std::string& name, float decibels);
    std::optional<float> GetParameter(const std::string& name) const;

private:
    std::map<std::string, float> m_Parameters;

    BOOST_DESCRIBE_CLASS(AudioMixer, (Asset), (), (), (m_Parameters))
};

/// Where a source sends its sound: `{mixer: Sounds/Mixer, volumes: [MasterVolume, EffectVolume]}`.
class AudioMixerGroup : public Asset {
public:
    /// The factor on the samples.
    float Gain() const;

    void OnLoaded() override;

private:
    std::shared_ptr<AudioMixer> m_Mixer;
    std::vector<std::string> m_Volumes;  ///< Parameters of the mixer; they add up.

    BOOST_DESCRIBE_CLASS(AudioMixerGroup, (Asset), (), (), (m_Mixer, m_Volumes))
};

}  // namespace engine
