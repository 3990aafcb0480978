#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

namespace platform {
class LoopbackDevice;
}

namespace support {

/// Lets a test hear the real mixer. Make it before booting. The device moves on only while the test listens.
class Speakers {
public:
    explicit Speakers(engine::EngineSettings& settings);

    /// Plays the engine for that long, at 60 frames a second, and gives what the left speaker put out.
    std::vector<float> Record(engine::Engine& engine, float seconds);
    /// The same as a root mean square.
    float Loudness(engine::Engine& engine, float seconds);

private:
    std::shared_ptr<platform::LoopbackDevice> m_Device;
};

}  // namespace support
