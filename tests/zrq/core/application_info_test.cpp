#include "zrq/core/store/application_info.h"

#include <fstream>

#include "engine/system/application.h"
#include "support/engine_test.h"

namespace zrq {
namespace {

using ApplicationInfoTest = support::EngineTest;

TEST_F(ApplicationInfoTest, TheCachedRecordComesBeforeTheShippedOneUnlessItIsDamaged) {
    Settings.Files["resources/iOSAppStoreInfo.json"] = R"({"trackId": "shipped"})";
    Boot();
    EXPECT_EQ(ApplicationInfo::GetCurrent(), nullptr);

    Settings.Platform.Device.Kind = engine::PlatformKind::Ios;
    for (const auto& [cached, id] : {std::pair(R"({"trackId": "cached"})", "cached"), {"{", "shipped"}}) {
        Boot();
        std::ofstream(engine::Application::CacheFolder() / "AppStoreInfo.json") << cached;
        EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, id);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Read AppStore Info from Cache")));
}

}  // namespace
}  // namespace zrq
