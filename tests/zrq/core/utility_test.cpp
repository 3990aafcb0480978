
/*
 * Tries out the small helpers of the utility folder on a booted engine: random picks, the typed
 * buffer, the cipher, the icon cache, native calls and screenshots. What a helper reads from the
 * project settings or the platform is put into Settings before Boot, so the cipher case boots
 * again after each change of key. The helpers are then called directly, and their results, files
 * or recorded Java calls are compared. Problems that a helper logs instead of throwing are picked
 * up with TakeErrors, in the order they came.
 */
#include "engine/system/screen.h"
#include "platform/headless/headless.h"
#include "support/recording_services.h"
#include "zrq/core/const_settings.h"
#include "zrq/core/utility/buffer_manager.h"
#include "zrq/core/utility/encryption_tool.h"
#include "zrq/core/utility/native_utils.h"
#include "zrq/core/utility/random_choice.h"
#include "zrq/core/utility/screen_shoot_taker.h"
#include "zrq/core/utility/texture_utils.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;
using UtilityTest = support::FrameworkTest;

TEST_F(UtilityTest, ARandomListGoesRoundAndReshufflesOnlyAfterABigChange) {
    Boot();
    // An empty list has nothing to draw and gives a default value, which is 0 for int.
    EXPECT_EQ(RandomList<int>().Get(), 0);
    RandomList<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    // The first Get shuffles, steps on and then reads, so its value stands at index 1 and not at
    // 0.
    const int first = list.Get();
    EXPECT_FALSE(std::ranges::is_sorted(list));
    EXPECT_EQ(first, list[1]);
    // Growing from 8 to 9 doesn't shuffle again: the next Gets read 2 to 8 and wrap to 0 in the
    // order copied here.
    list.push_back(9);
    const std::vector<int> order = list;
    for (const int position : {2, 3, 4, 5, 6, 7, 8, 0}) {
        EXPECT_EQ(list.Get(), order[position]);
    }
    // With the tenth item the list is two longer than when it was shuffled, and the next Get
    // shuffles anew.
    list.push_back(10);
    list.Get();
    EXPECT_FALSE(std::equal(order.begin(), order.end(), list.begin()));
}

TEST_F(UtilityTest, AWeightedDrawFollowsTheWeightsAndStaysInRange) {
    Boot();
    std::vector<int> counts(4);
    for (int i = 0; i < 2000; ++i) {
        ++counts.at(WeightedRandom::RandomW({1, 0, 3, 0}));
    }
    // Weights 1 and 3 give the first item a quarter, 500 of 2000, and the bounds allow about four
    // standard deviations either way. An index outside 0 to 3 would already have thrown in at().
    EXPECT_THAT(counts, ElementsAre(AllOf(Gt(420), Lt(580)), 0, _, 0));
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);
    EXPECT_THAT(WeightedRandom::RandomW({0, 0}), AnyOf(0, 1));
    // Running sums of floats may end just below 1, so a draw of 1 lies beyond them all. The answer
    // is 1, the first place with the top sum, and not 2, which adds no weight of its own.
    EXPECT_EQ(WeightedRandom::binary_search(1, {0.5f, 0.99999f, 0.99999f}), 1);
}

TEST_F(UtilityTest, TheBufferGivesAValueOnlyAsItsOwnType) {
    Boot();
    BufferManager::SetVar("toys", 3);
    EXPECT_EQ(BufferManager::GetVar<int>("toys"), 3);
    // The stored 3 is an int, so asking for a float gives the fallback and converts nothing.
    EXPECT_EQ(BufferManager::GetVar("toys", 0.5f), 0.5f);
    BufferManager::RemoveVar("toys");
    BufferManager::SetVar(1, 4);
    EXPECT_EQ(BufferManager::GetVar("toys", -1), -1);
    EXPECT_EQ(BufferManager::GetVar<int>(1), 4);
}

TEST_F(UtilityTest, TheCipherIsAesUnderTheSettingsKey) {
    UseSettings("encryption_key: 0123456789abcdef0123456789abcdef");
    Boot();
    EncryptionTool tool;
    // These two come from the openssl command.
    EXPECT_EQ(tool.EncryptString("Лиса"), "QA2who4o1KLBZBYeMSCv2A==");
    EXPECT_EQ(tool.EncryptInt(-2), "HHtl8UIAvbVEHEJaAzNqUA==");
    // Lengths 0, 16 and 32 lie on the edges of the 16-byte AES block, where the padding is easiest
    // to get wrong.
    for (const std::string text : {"", "sixteen letters!", "thirty-two letters, to the last."}) {
        EXPECT_EQ(tool.DecryptString(tool.EncryptString(text)), text);
    }
    EXPECT_EQ(tool.DecryptFloat(tool.EncryptFloat(-0.1f)), -0.1f);
    // These fail at different stages: "AAAA" is sound base64 but holds 3 bytes, less than a block,
    // and the last one decrypts well to a text that is no int.
    for (const std::string& damaged :
         {std::string("="), std::string("no base64!"), std::string("AAAA"), tool.EncryptString("AA==")}) {
        EXPECT_THROW(tool.DecryptInt(damaged), std::runtime_error) << damaged;
    }
    tool.Dispose();
    EXPECT_THROW(tool.EncryptInt(1), std::runtime_error);

    UseSettings("encryption_key: short");
    Boot();
    // The message may say that the key is unfit but must not quote it, as messages end up in logs.
    EXPECT_THAT([] { EncryptionTool(); }, ThrowsMessage<std::runtime_error>(Not(HasSubstr("short"))));
    // This drops the replaced settings, so the next Boot reads the shipped ones, whose key has to
    // be usable.
    Settings.Files.clear();
    Boot();
    EXPECT_NO_THROW(EncryptionTool());
}

TEST_F(UtilityTest, IconsAreCachedInTheirFolderAndADamagedOneIsThrownAway) {
    Boot();
    const Pixel orange{255, 128, 0, 255};
    const auto icon = Texture::Create(Bitmap({3, 2}, orange));
    EXPECT_EQ(TextureUtils::TryLoadIconFor("fox"), nullptr);
    TextureUtils::CacheLikeIconFor("fox", *icon);
    const auto sprite = TextureUtils::TryLoadIconFor("fox");
    ASSERT_NE(sprite, nullptr);
    EXPECT_THAT(sprite->GetTexture()->ReadPixels().Pixels, AllOf(SizeIs(6), Each(orange)));

    const std::filesystem::path file = *ConstSettings::GetStorageIconPath("fox");
    // The name is cut at the first slash, backslash or zero byte, so each alias leaves ".." and,
    // with ".png" added, "...png" inside the icon folder. The length 3 is needed to get the zero
    // byte into the string.
    for (const std::string& alias : {std::string("../up"), std::string("..\\up"), std::string("..\0", 3)}) {
        EXPECT_EQ(ConstSettings::GetStorageIconPath(alias), (file.parent_path() / "...png").string());
    }

    // Twenty bytes can't hold the picture. The load gives null and deletes the file, so that the
    // icon can be cached afresh.
    std::filesystem::resize_file(file, 20);
    EXPECT_EQ(TextureUtils::TryLoadIconFor("fox"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
    // A folder in the file's place makes the save fail, which has to be logged and not thrown.
    std::filesystem::create_directory(file);
    TextureUtils::CacheLikeIconFor("fox", *icon);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Read texture"), "Can't read content at " + file.string(),
                                          StartsWith("Save Icon.")));
}

TEST_F(UtilityTest, OnlyAndroidAsksTheJavaHelper) {
    const auto java = std::make_shared<support::RecordingJava>();
    java->Results = {{"filterInstalledApps", std::vector{2, 9, 0}},
                     {"hasInstalled", 1},
                     {"convertDpToPixel", 30.f},
                     {"SDK_INT", 34}};
    Settings.Platform.Java = java;
    Boot();
    std::vector<std::string> bundles{"a", "b", "c"};
    // Off Android the list stays as it is, which shows later when all three names are sent to
    // Java.
    NativeUtils::FilterInstalledApps(bundles);
    EXPECT_FALSE(NativeUtils::HasInstalledApp("a"));
    EXPECT_FLOAT_EQ(NativeUtils::ConvertDpToPixel(10), 6);
    EXPECT_EQ(NativeUtils::GetSystemVersion(), -1);

    Device::Profile().Kind = PlatformKind::Ios;
    // Major and minor number make the version, so "17.4.1" becomes 17.4. Text without a number
    // gives -1 and an error.
    for (const auto& [text, version] : {std::pair{"17.4.1", 17.4f}, {"18", 18}, {"beta", -1}}) {
        Device::Profile().SystemVersion = text;
        EXPECT_EQ(NativeUtils::GetSystemVersion(), version);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("iOS.Device.systemVersion:")));
    EXPECT_THAT(java->Lookups, IsEmpty());

    Device::Profile().Kind = PlatformKind::Android;
    NativeUtils::FilterInstalledApps(bundles);
    // Java answers with the indices to take out: 2 and 0 remove "c" and "a", while 9 is past the
    // end and is logged and skipped.
    EXPECT_THAT(bundles, ElementsAre("b"));
    EXPECT_THAT(TakeErrors(), ElementsAre("FilterInstalledApps bundle out of range 9"));
    EXPECT_THAT(java->Calls, ElementsAre(FieldsAre("com.razuzodoru.utility.Utils", "filterInstalledApps",
                                                   ElementsAre(JavaValue(std::string("a\nb\nc\n"))))));
    EXPECT_TRUE(NativeUtils::HasInstalledApp("a"));
    EXPECT_EQ(NativeUtils::ConvertDpToPixel(10), 30);
    EXPECT_EQ(NativeUtils::GetSystemVersion(), 34);
    java->ThrowingMethods = {"hasInstalled"};
    EXPECT_THROW(NativeUtils::HasInstalledApp("a"), std::runtime_error);
}

TEST_F(UtilityTest, TheHotkeysTakeStorePicturesAndGiveTheScreenBack) {
    Settings.Platform.Graphics = platform::MakeHeadlessRenderer();
    Settings.Platform.Device.ScreenSize = {90, 160};
    BootInto("A");
    auto taker = ScreenShootTaker::Create(KeyCode::F12, KeyCode::F11, true);
    // On the upright 90x160 screen the sizes are turned: 40x30 becomes 30x40, whose shape 0.75 is
    // too far from 0.5625, and 32x18 at scale 2 becomes 36x64, which fits.
    taker->resolutions = {{40, 30, 1}};
    taker->AddКesolution({32, 18, 2});
    taker->OnScreenShutter += [this](bool open) { Calls.push_back(open ? "open" : "shut"); };
    taker.reset();  // Its keys keep it.
    for (const KeyCode key : {KeyCode::Escape, KeyCode::F11, KeyCode::F12, KeyCode::F12}) {
        PressKey(key);
    }
    Step(10);
    EXPECT_THAT(Calls, ElementsAre("open", "shut"));
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("[0.5625] is too different from the required (30x40)[0.75]")));
    EXPECT_EQ(Screen::Size(), Vec2(90, 160));

    // Keyed by width, the result doesn't depend on the order in which the folder is listed.
    std::map<int, std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder.Path())) {
        if (entry.path().extension() == ".png") {
            names[TextureUtils::TryLoad(entry.path())->Size().x] = entry.path().filename();
        }
    }
    EXPECT_THAT(names, ElementsAre(Pair(36, MatchesRegex(R"(Sccreenshot_..-..-00\(36x64\)\.png)")),
                                   Pair(90, EndsWith("(90x160).png"))));
}

TEST_F(UtilityTest, AnObsoleteObjectComplainsAndHides) {
    Boot("children: [{name: Old, components: [ObsoletedPrefabComponent: {comment: use New}]}]");
    EXPECT_FALSE(NodeAt("Old").IsActiveSelf());
    EXPECT_THAT(TakeErrors(), ElementsAre("Game object Old on scene Test are obsoleted: use New"));
}

}  // namespace
}  // namespace zrq
