#pragma once

#include "engine/system/device.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The orientations that the screen may turn to by itself.
struct Autorotation {
    bool ToPortrait = false;
    bool ToPortraitUpsideDown = false;
    bool ToLandscapeLeft = true;
    bool ToLandscapeRight = true;
};

/// The window or display, in pixels from the bottom left.
class Screen {
public:
    /// Sleep timeouts other than a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;

    static int Width() { return Device::Profile().ScreenSize.x; }
    static int Height() { return Device::Profile().ScreenSize.y; }
    static Vec2 Size() { return Device::Profile().ScreenSize; }
    static float Dpi() { return Device::Profile().Dpi; }
    /// The part that no notch or rounded corner covers.
    static Rect SafeArea();
    /// Makes the window this size.
    static void SetResolution(int width, int height);

    static ScreenOrientation Orientation();
    static Autorotation& AllowedRotations();

    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);
};

}  // namespace engine
