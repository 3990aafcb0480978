#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/log.h"
#include "engine/system/platform.h"

namespace engine {

/// How the application is known to the player and to the stores.
struct ProductInfo {
    std::string Name = "Yorla";
    std::string Identifier = "com.razuzodoru.yorla";
    std::string Version = "1.0.0";
    bool IsDebugBuild = false;  ///< Turns on the log lines meant for developers.
};

struct EngineSettings {
    ProductInfo Product;
    engine::Platform Platform;
    /// Lists the application's modules, after the engine's own.
    std::function<void(Registry&)> Register;
    /// Searched in order.
    std::vector<std::filesystem::path> AssetFolders;
    /// Asset files given as text, by path. They hide those in the folders.
    std::map<std::string, std::string> Files;
    /// Holds the preferences and the cache.
    std::filesystem::path DataFolder;
    /// Empty starts the run in an empty scene.
    std::string BootScene = "InitScene";
    std::uint64_t Seed = 0;
    /// If set, the date is this plus the run's real time, whatever the machine's clock says.
    std::optional<std::chrono::system_clock::time_point> StartDate;
    /// Hears the log from its first line.
    Action<const LogMessage&> OnLog;
};

/// One run of the application: it boots when made and quits when destroyed. Only one exists at a time.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Plays one frame that is `seconds` of real time long. It draws nothing.
    void Step(float seconds);

    /// Of the running engine. The device profile in it changes as the device does.
    static EngineSettings& Settings();
    static const Registry& Types();

private:
    void Boot();
    void Shutdown();
};

}  // namespace engine
