#include "zrq/core/settings.h"

#include "engine/assets/resources.h"
#include "zrq/basement/awake_static.h"
#include "zrq/basement/utils.h"
#include "zrq/core/canvas_constructor.h"
#include "zrq/core/const_settings.h"

namespace zrq {
namespace {

template <class T>
std::shared_ptr<const T> LoadOrDefault(const std::string& path) {
    const auto loaded = engine::Resources::Load<T>(path);
    return loaded ? loaded : Utils::CreateScriptableAsset<T>(path, false);
}

struct State {
    State() { AwakeStatic::SetEnabled(container->static_awake_initialization); }

    std::shared_ptr<const ZRQSettingsData> container = LoadOrDefault<ZRQSettingsData>("ProjectSettings");
    bool isUnlockedProgress = false;
};

struct EditorState {
    std::shared_ptr<const EditorZRQSettingsData> container = LoadOrDefault<EditorZRQSettingsData>("EditorSettings");
};

}  // namespace

std::uint32_t ZRQSettingsData::global_assets_version() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) {
        return 1;
    }
    return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

std::string ZRQSettingsData::global_assets_version_folder() const {
    return custom_global_assets_version == PathInfo::without_version_folder
               ? ""
               : std::to_string(ZRQSettings::settings().global_assets_version());
}

const ZRQSettingsData& ZRQSettings::settings() {
    return *RunState<State>().container;
}

bool ZRQSettings::AllowedAssetBundles() {
    const auto* editor = EditorZRQSettings::settings();
    return settings().asset_bundle_storage_enabled && (!editor || editor->allow_asset_bundles_in_editor);
}

bool& ZRQSettings::isUnlockedProgress() {
    return RunState<State>().isUnlockedProgress;
}

void ZRQSettings::AddUnlockProgressToHiddenMenu(Node& row) {
    CanvasConstructor::AddToggle(row, "Unlock progress", isUnlockedProgress(),
                                 [](CanvasConstructor::ChangeToggle&, bool isOn) { isUnlockedProgress() = isOn; });
}

const EditorZRQSettingsData* EditorZRQSettings::settings() {
    return Utils::isEditor() ? RunState<EditorState>().container.get() : nullptr;
}

}  // namespace zrq
