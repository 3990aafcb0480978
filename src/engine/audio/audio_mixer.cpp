/*
 * Keeps named decibel levels and turns the sum of a group's levels into a linear factor.
 * `OnLoaded` checks the names first, which lets `Gain` read them without a test.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

namespace engine {

bool AudioMixer::SetParameter(const std::string& name, float decibels) {
    const auto found = m_Parameters.find(name);
    if (found == m_Parameters.end()) {
        return false;
    }
    found->second = decibels;
    return true;
}

std::optional<float> AudioMixer::GetParameter(const std::string& name) const {
    const auto found = m_Parameters.find(name);
    return found == m_Parameters.end() ? std::nullopt : std::optional(found->second);
}

float AudioMixerGroup::Gain() const {
    float decibels = 0;
    for (const std::string& name : m_Volumes) {
        decibels += m_Mixer->GetParameter(name).value();
    }
    // Levels of -6 and -14 add up to -20, a factor of 0.1. At the silent level the result is
    // exactly 0, not 0.0001.
    return decibels <= AudioMixer::SilentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

void AudioMixerGroup::OnLoaded() {
    for (const std::string& name : m_Volumes) {
        if (!m_Mixer || !m_Mixer->GetParameter(name)) {
            throw std::invalid_argument("the group's mixer has no parameter '" + name + "'");
        }
    }
}

}  // namespace engine
