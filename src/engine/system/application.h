#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/action.h"
#include "engine/system/platform.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
BOOST_DESCRIBE_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

/// The running program as the operating system sees it.
class Application {
public:
    static const std::string& ProductName();
    static const std::string& Identifier();
    static const std::string& Version();
    static bool IsDebugBuild();
    static std::string EngineName() { return "Yorla Engine"; }
    static std::string EngineVersion() { return "1.0"; }

    static PlatformKind GetPlatform();
    static bool IsEditor() { return GetPlatform() == PlatformKind::Editor; }
    static bool IsMobile() { return GetPlatform() == PlatformKind::Android || GetPlatform() == PlatformKind::Ios; }
    /// The English name of the device's language.
    static const std::string& SystemLanguage();
    static NetworkReachability Reachability();

    /// Both are made if they are missing.
    static std::filesystem::path DataFolder();
    static std::filesystem::path CacheFolder();

    static void OpenUrl(const std::string& url);
    static void SetClipboard(const std::string& text);

    /// Frames a second that the platform should not exceed; 0 or less leaves it to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Asks the platform to end the run after this frame.
    static void Quit();
    static bool IsQuitRequested();

    /// For the platform, between frames. A change goes to the enabled components and then to the event; a pause saves
    /// the preferences as well, since a phone may never wake the program again.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    static Event<bool>& PauseChanged();
    static Event<bool>& FocusChanged();
    /// After the components' `OnApplicationQuit`, before the scenes are destroyed.
    static Event<>& Quitting();
};

}  // namespace engine
