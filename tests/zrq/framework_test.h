#pragma once

#include "support/engine_test.h"
#include "zrq/core/scenes/scene_loader_base.h"
#include "zrq/module.h"

namespace support {

/// A test on the engine with the framework registered. The empty scenes "A", "B" and "C" are there to switch between.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        Settings.Register = zrq::RegisterFramework;
        for (const std::string name : {"InitScene", "A", "B", "C"}) {
            Settings.Files["scenes/" + name + ".yaml"] = "children: []";
        }
        // The shipped overlay carries the game's loading screen, which the framework alone doesn't know.
        Settings.Files["resources/FadeScreen.yaml"] =
            "{rect: {anchors: stretch}, components: [Image: {}, CanvasGroup: {alpha: 0}, ServiceFade: {}], "
            "children: [{name: Loading, active: false}]}";
    }

    /// Replaces the shipped project settings by the defaults and these fields, such as "first_scene_name: B".
    void UseSettings(const std::string& fields) {
        Settings.Files["resources/ProjectSettings.yaml"] = "{type: ProjectSettingsContainer, " + fields + "}";
    }

    /// Lists more than the framework's own.
    void AlsoRegister(std::function<void(engine::Registry&)> more) {
        Settings.Register = [before = Settings.Register, more](engine::Registry& registry) {
            before(registry);
            more(registry);
        };
    }

    /// Boots into the scene and plays its first frame.
    void BootInto(const std::string& scene) {
        Settings.BootScene = scene;
        Boot();
        Step();
    }

    /// Plays until the running transition is over, which is when the screen begins to light up.
    [[nodiscard]] bool FinishTransition() {
        return PassUntil([] { return !zrq::SceneLoaderBase::IsLoadingLevel(); });
    }

    [[nodiscard]] bool SwitchTo(const std::string& scene) {
        zrq::SceneLoaderBase::SwitchToScene(scene);
        return FinishTransition();
    }

    static std::string CurrentScene() { return zrq::SceneLoaderBase::GetCurrentSceneName(); }

    /// How many lines of the log hold the text.
    int LinesWith(const std::string& text) const {
        return static_cast<int>(std::ranges::count_if(
            LogLines, [&](const engine::LogMessage& line) { return line.Text.find(text) != std::string::npos; }));
    }

    /// A listener that notes its name in `Calls`.
    engine::Action<> Note(const std::string& name) {
        return [this, name] { Calls.push_back(name); };
    }
    std::vector<std::string> TakeCalls() { return std::exchange(Calls, {}); }

    std::vector<std::string> Calls;
};

}  // namespace support
