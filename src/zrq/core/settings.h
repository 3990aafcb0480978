#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/engine_fwd.h"
#include "engine/input/input.h"
#include "zrq/core/audio_group_settings.h"
#include "zrq/core/path_info.h"

namespace zrq {

enum class TransitionMethod { Default, Tween, None };
BOOST_DESCRIBE_ENUM(TransitionMethod, Default, Tween, None)

/// Marks for a settings editor: the field names a bundle, or a scene. They mean nothing to the running game.
struct BundleIndexAttribute {};
struct SceneNameAttribute {};

/// Every tunable value of the framework.
class ZRQSettingsData : public engine::Asset {
public:
    std::uint32_t global_assets_version() const;
    /// Empty if the assets have no version.
    std::string global_assets_version_folder() const;

    std::string android_policy_url = "https://www.example.com/privacy/android";
    std::string ios_policy_url = "https://www.example.com/privacy/ios";
    std::string android_terms_url = "https://www.example.com/terms/android";
    std::string ios_terms_url = "https://www.example.com/terms/ios";

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    std::vector<AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    TransitionMethod transition_method = TransitionMethod::Tween;

    std::vector<Language> available_languages{Language::English, Language::Russian};
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    /// 0 follows the application's version.
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    std::vector<PathInfo> asssetbundle_pathes;

    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;  ///< False stops the framework's start routines.
    engine::KeyCode resized_capture_hotkey = engine::KeyCode::F12;
    bool locking_capture_aspects = false;
    std::string encryption_key;             ///< 32 ASCII characters, for `EncryptionTool`.
    std::string hidden_menu_code = "9085";  ///< Opens the operator menu. Never log or show it.

    // The stores and the publisher.
    std::string android_store_url = "https://android-store.example.com/";
    std::string ios_store_url = "https://ios-store.example.com";
    std::string ios_lookup_url = "https://ios-lookup.example.com/";
    std::string ios_app_page_url = "https://ios-store.example.com/app/id";  ///< The alias follows.
    std::string ios_link_service_domain = "links.example.com";              ///< Each alias has a host under it.
    std::string publisher_url = "https://www.example.com/";

    BOOST_DESCRIBE_CLASS(ZRQSettingsData, (engine::Asset),
                         (android_policy_url, ios_policy_url, android_terms_url, ios_terms_url, click_btn_sound,
                          audio_controller_debug, audio_standard_lang, audio_groups, scene_loader_debug,
                          transition_duration, first_scene_name, video_player_scene_name, transition_method,
                          available_languages, localized_local_storage, locale_text_format, localized_text_path,
                          asset_bundle_storage_enabled, global_bundle_storage_path, custom_global_assets_version,
                          asssetbundle_pathes, experimental_logic, portrait_orientation_only,
                          static_awake_initialization, resized_capture_hotkey, locking_capture_aspects, encryption_key,
                          hidden_menu_code, android_store_url, ios_store_url, ios_lookup_url, ios_app_page_url,
                          ios_link_service_domain, publisher_url),
                         (), ())
};

class ZRQSettings {
public:
    /// The resource "ProjectSettings", or the defaults without it. Reading it sets the start-up gate.
    static const ZRQSettingsData& settings();
    static bool AllowedAssetBundles();
    /// Set by the operator menu.
    static bool& isUnlockedProgress();
    static void AddUnlockProgressToHiddenMenu(engine::Node& row);
};

/// What only editor tools read.
class EditorZRQSettingsData : public engine::Asset {
public:
    bool always_local_url_in_editor = true;
    bool project_visualisation = true;
    bool check_version_prototype = true;
    bool allow_asset_bundles_in_editor = true;
    std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
    std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
    std::string name_multilanguage_sounds_folder = "MultiLanguage";
    std::string name_nonlanguage_sounds_folder = "NonLanguage";
    std::string cis_application_name;
    std::string path_game_folder = "Assets/Game";
    engine::PlatformKind target_editor_platform{};
    std::string android_keystore_path;
    std::string android_keystore_enter_pass;
    std::string android_keystore_alias_pass;

    BOOST_DESCRIBE_CLASS(EditorZRQSettingsData, (engine::Asset),
                         (always_local_url_in_editor, project_visualisation, check_version_prototype,
                          allow_asset_bundles_in_editor, path_buffer_bundles, path_reses_assetbundles,
                          name_multilanguage_sounds_folder, name_nonlanguage_sounds_folder, cis_application_name,
                          path_game_folder, target_editor_platform, android_keystore_path, android_keystore_enter_pass,
                          android_keystore_alias_pass),
                         (), ())
};

class EditorZRQSettings {
public:
    /// The resource "EditorSettings", or the defaults without it. Null outside the editor.
    static const EditorZRQSettingsData* settings();
};

}  // namespace zrq
