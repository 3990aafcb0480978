/*
 * Hands out the platform's device profile for reading and changing, and keeps the run's quality
 * level within the bounds of `Names`.
 */
#include "engine/system/device.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

constexpr int HighestLevel = QualitySettings::Names.size() - 1;

struct Quality {
    int Level = HighestLevel;
};

}  // namespace

DeviceProfile& Device::Profile() {
    return Engine::Settings().Platform.Device;
}

int QualitySettings::Level() {
    return RunState<Quality>().Level;
}

void QualitySettings::SetLevel(int level) {
    // With three names, 7 becomes 2 and -1 becomes 0.
    RunState<Quality>().Level = std::clamp(level, 0, HighestLevel);
}

}  // namespace engine
