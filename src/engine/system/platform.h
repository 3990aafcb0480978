#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>

#include "engine/math/geometry.h"

namespace engine {

class AudioDevice;
class EngineAnalytics;
class Host;
class JavaBridge;
class Renderer;
class WebClient;

enum class PlatformKind { Desktop, Android, Ios, Editor };
BOOST_DESCRIBE_ENUM(PlatformKind, Desktop, Android, Ios, Editor)

/// What the game may know of the device it runs on.
struct DeviceProfile {
    PlatformKind Kind = PlatformKind::Desktop;
    std::string Language = "English";  ///< Its English name.
    bool IsOnline = true;
    bool IsOnCarrierData = false;  ///< Rather than on a local network.
    glm::ivec2 ScreenSize{1280, 720};
    float Dpi = 96;
    Rect SafeArea{{0, 0}, {1, 1}};  ///< As fractions of the screen.

    std::string OperatingSystem = "Unknown";
    std::string SystemVersion;  ///< Such as "17.4.1".
    // Zero where the platform can't tell.
    int ProcessorCount = 0;
    int ProcessorMegahertz = 0;
    int MemoryMegabytes = 0;
    int GraphicsMemoryMegabytes = 0;
};

/// The services that a platform gives the engine. Any may be null; the engine then goes without.
struct Platform {
    DeviceProfile Device;
    std::shared_ptr<Renderer> Graphics;
    std::shared_ptr<AudioDevice> Audio;
    std::shared_ptr<WebClient> Web;
    std::shared_ptr<JavaBridge> Java;
    std::shared_ptr<EngineAnalytics> Analytics;
    std::shared_ptr<Host> System;
};

}  // namespace engine
