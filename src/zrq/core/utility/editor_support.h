#pragma once

#include "engine/scene/scene_manager.h"
#include "engine/system/log.h"
#include "zrq/prelude.h"

namespace zrq {

/// The generation of the engine, for code that has to run on several.
class EngineVersion {
public:
    enum class Version { Version5_4, Version2017, VersionLast, Version2019 };

    static constexpr Version Current() { return Version::VersionLast; }
    static constexpr bool Is2017OrNewer() { return true; }
    static constexpr bool Is2018OrNewer() { return true; }
};

/// The running game has no editor's preferences, so it gets the defaults.
class GetEditorPrefs {
public:
    static bool Bool(const std::string& /*key*/, bool defValue) { return defValue; }
};

/// Marks an object that no scene should use any longer: it complains and switches the object off.
class ObsoletedPrefabComponent : public Component {
public:
    void Start() override {
        engine::Log::Error("Game object " + GetName() + " on scene " + engine::SceneManager::Active().Name +
                           " are obsoleted: " + comment);
        GetNode().SetActive(false);
    }

    std::string comment;

    BOOST_DESCRIBE_CLASS(ObsoletedPrefabComponent, (Component), (comment), (), ())
};

}  // namespace zrq
