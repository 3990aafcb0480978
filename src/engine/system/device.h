#pragma once

#include <array>
#include <string_view>

#include "engine/system/platform.h"

namespace engine {

class Device {
public:
    /// As the platform last reported it. Tests change it here.
    static DeviceProfile& Profile();
};

/// The level of detail that the player has chosen, as an index into `Names`. The highest at first.
class QualitySettings {
public:
    static constexpr std::array<std::string_view, 3> Names{"Low", "Medium", "High"};

    static int Level();
    /// A level that doesn't exist gives the nearest that does.
    static void SetLevel(int level);
};

}  // namespace engine
