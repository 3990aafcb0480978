/*
 * Checks what the project settings and the device lead to: the start scene, version numbers, store
 * links, asset paths and cache folders. Values that are read at start go into Settings before
 * Boot, while links are worked out on each call and follow a later change of Device::Profile().
 * Errors are collected and compared too, as several refusals show themselves by an empty result
 * and a logged line.
 */
#include <fstream>

#include "engine/assets/registry.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "zrq/core/const_settings.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;

using ProjectSettings = support::FrameworkTest;

TEST_F(ProjectSettings, WithoutTheAssetTheDefaultsHold) {
    Settings.AssetFolders.clear();
    Boot();
    EXPECT_EQ(SceneLoaderBase::first_scene(), "MainMenu");
    EXPECT_EQ(ZRQSettings::settings().global_assets_version_folder(), "");
}

TEST_F(ProjectSettings, TheGateStopsStartRoutinesOnceTheSettingsAreRead) {
    UseSettings("static_awake_initialization: false, first_scene_name: A");
    // This routine reads the settings before the first scene. With static_awake_initialization
    // off, that read stops the start, so the program stays in InitScene and never goes on to A.
    AlsoRegister([](Registry& registry) {
        registry.AddStartRoutine(StartPhase::BeforeFirstScene, [] { ZRQSettings::settings(); });
    });
    BootInto("InitScene");
    Pass(2);
    EXPECT_EQ(CurrentScene(), "InitScene");
    // Each also holds for an empty list, so the check for at least one error is needed beside it.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(EndsWith("by ZRQ Settings."))));
}

TEST(ConstSettings, AVersionsDigitsMakeItsNumber) {
    // The digits are strung together and all else is dropped: "2.10.1" gives 2101 and "v1.0.7b"
    // gives 107. Text without digits gives 1, and so does 4294967296, which is one more than a
    // 32-bit unsigned number can hold.
    const std::pair<const char*, unsigned> cases[] = {
        {"2.10.1", 2101}, {"v1.0.7b", 107}, {"", 1}, {"beta", 1}, {"42949.67296", 1}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;
    }
}

TEST_F(ProjectSettings, StoreLinksDependOnThePlatform) {
    Boot();
    const std::string market = "market://details?id=" + Application::Identifier();
    const std::pair<PlatformKind, std::string> cases[] = {
        {PlatformKind::Desktop, ""},
        {PlatformKind::Editor, market},
        {PlatformKind::Android, market + "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dzrq_referral"}};
    for (const auto& [platform, link] : cases) {
        Device::Profile().Kind = platform;
        EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), link);
    }

    Device::Profile().Kind = PlatformKind::Ios;
    // The third argument is empty, and the link then leaves its parameter out instead of carrying
    // an empty one.
    EXPECT_EQ(ConstSettings::GetUTMLink("42", "s", "", "c", "b"),
              "https://42.links.example.com/?link=https://ios-store.example.com/app/id42&ibi=b&isi=42&utm_source=s"
              "&utm_campaign=c&efr=1");
    EXPECT_EQ(ConstSettings::GetMarketURL("4"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("ConstSettings: GetMarketURL( app_alias ) is empty"));
}

TEST_F(ProjectSettings, TheIosAliasComesOnlyFromTheApplicationsOwnRecord) {
    Settings.Platform.Device.Kind = PlatformKind::Ios;
    Boot();
    const std::pair<std::string, std::string> cases[] = {{Application::Identifier(), "42"}, {"com.example.other", ""}};
    // The record counts when its bundleId is the application's identifier; for another bundle the
    // alias is empty, although the trackId is there. The second Boot makes the program read the
    // file just replaced.
    for (const auto& [bundle, alias] : cases) {
        Settings.Files["resources/iOSAppStoreInfo.json"] = R"({"trackId": "42", "bundleId": ")" + bundle + "\"}";
        Boot();
        EXPECT_EQ(ConstSettings::GetApplicationAlias(), alias);
    }
}

TEST_F(ProjectSettings, PathsAreBuiltFromRootPlatformVersionAndLanguage) {
    UseSettings(
        "global_bundle_storage_path: 'https://cdn.example.com/a/b/', custom_global_assets_version: 7, "
        "localized_local_storage: [French]");
    Settings.Platform.Device.Kind = PlatformKind::Android;
    Boot();
    const PathInfo shared(".pack", false);
    EXPECT_EQ(shared.Path(Language::German), "https://cdn.example.com/a/b/AndroidBundles/7/german.pack");
    // French is listed in localized_local_storage and the last flag is true, so the path starts at
    // the local root and drops the version 7. German above keeps the remote root and the version.
    EXPECT_EQ(shared.Path(Language::French, "local", "P", "7", false, true), "local/P/french.pack");
    EXPECT_EQ(shared.PathResource(Language::German, true), "https://cdn.example.com/a/b/german.pack");
    // The local form keeps just the last folder of the storage address, here "b".
    EXPECT_EQ(shared.PathResource(Language::French, true), "b/french.pack");
    EXPECT_EQ(shared.ToString(), "https://cdn.example.com/a/b/.pack");
    EXPECT_TRUE(shared.IsLocal(Language::French, true));
    // The flag decides whether the local list counts: the same French path is local with true and
    // remote with false.
    EXPECT_TRUE(shared.IsHttps(Language::French, false));
    EXPECT_EQ(PathInfo("Texts/Text", "").PathResource(Language::English, true, true), "Texts/Textenglish");
}

TEST_F(ProjectSettings, CachedFilesStayInTheirFolders) {
    Boot();
    // What follows the slash is dropped, so an icon name cannot lead into another folder.
    EXPECT_EQ(ConstSettings::GetStorageIconPath("one/two"), (Application::DataFolder() / "ZRQPromo/one.png").string());

    const auto cache = Application::CacheFolder() / "Bundles/toys";
    std::filesystem::create_directories(cache);
    std::ofstream(cache / "1").put('x');
    std::ofstream(cache / "2").put('x');
    // The last part of the address names the folder to clear, and ".." would mean the parent of
    // Bundles. This call must delete nothing; had it cleared that parent, the file "2" checked at
    // the end would be gone.
    PathInfo::ClearOtherCachedVersions("https://cdn.example.com/..", "2");
    PathInfo::ClearOtherCachedVersions("https://cdn.example.com/toys", "2");
    EXPECT_FALSE(std::filesystem::exists(cache / "1"));
    EXPECT_TRUE(std::filesystem::exists(cache / "2"));
}

}  // namespace
}  // namespace zrq
