/*
 * Steps the engine frame by frame and renders the matching stretch of sound from a loopback
 * device, which the constructor puts into the settings.
 */
#include "support/speakers.h"

#include <array>
#include <cmath>
#include <numeric>

#include "platform/services/openal_device.h"

namespace support {

using platform::LoopbackDevice;

Speakers::Speakers(engine::EngineSettings& settings) : m_Device(LoopbackDevice::Create()) {
    settings.Platform.Audio = m_Device;
}

std::vector<float> Speakers::Record(engine::Engine& engine, float seconds) {
    constexpr int FrameRate = 60;
    std::vector<float> left;
    // One frame of stereo, with left and right samples taking turns, left first.
    std::array<float, 2 * LoopbackDevice::SampleRate / FrameRate> both;
    for (auto frames = std::lround(seconds * FrameRate); frames > 0; --frames) {
        engine.Step(1.f / FrameRate);
        m_Device->Render(both);
        for (std::size_t i = 0; i < both.size(); i += 2) {
            left.push_back(both[i]);
        }
    }
    return left;
}

float Speakers::Loudness(engine::Engine& engine, float seconds) {
    const auto samples = Record(engine, seconds);
    // Starting from 0.0 makes the sum a double.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // The time must come to at least one frame, as the mean divides by the number of samples.
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

}  // namespace support
