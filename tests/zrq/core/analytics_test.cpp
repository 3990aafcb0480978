#include "support/recording_services.h"
#include "zrq/analytics_service/analytics_service_log.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using engine::Action;
using Parameters = std::vector<AnalyticsSdk::Parameter>;
using Values = EngineAnalytics::Values;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

struct RecordingSdk : AnalyticsSdk {
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        Events.emplace_back(name, parameters);
    }

    std::vector<std::pair<std::string, Parameters>> Events;
};

class Analytics : public support::FrameworkTest {
protected:
    void StartOn(PlatformKind platform) {
        Settings.Platform.Device.Kind = platform;
        Settings.Platform.Analytics = Service;
        Settings.BootScene = "A";
        Boot();
        AnalyticsSdk::Install(Sdk);
        Step();
    }

    void StartQuietly() {
        StartOn(PlatformKind::Android);
        Service->Events.clear();
        Sdk->Events.clear();
    }

    static auto Screen(const std::string& name) { return Pair("LogScreen", Values{{"screen", name}}); }

    const std::shared_ptr<support::RecordingAnalytics> Service = std::make_shared<support::RecordingAnalytics>();
    const std::shared_ptr<RecordingSdk> Sdk = std::make_shared<RecordingSdk>();
};

TEST_F(Analytics, APhoneReportsItsStartAndEachSceneOnceToBothSinks) {
    StartOn(PlatformKind::Ios);
    AnalyticsServiceLog::Subscribe();
    ASSERT_TRUE(SwitchTo("B"));

    EXPECT_THAT(Service->Events, ElementsAre(Screen("A"), Pair("StartApplication", IsEmpty()), Screen("B")));
    EXPECT_THAT(Sdk->Events,
                ElementsAre(Pair("StartApplication", IsEmpty()),
                            Pair("screen_view", Parameters{{"screen_class", "game.scene"}, {"screen_name", "B"}})));
    EXPECT_TRUE(Service->LimitUserTracking);
    EXPECT_FALSE(Service->DeviceStatsEnabled);
}

TEST_F(Analytics, NothingLeavesADesktopOrTheEditor) {
    for (const auto platform : {PlatformKind::Desktop, PlatformKind::Editor}) {
        StartOn(platform);
        ASSERT_TRUE(SwitchTo("B"));
        AnalyticsManager::Log(AnalyticsEvents::Promo, "toys");
    }
    EXPECT_THAT(Service->Events, IsEmpty());
    EXPECT_THAT(Sdk->Events, IsEmpty());
}

TEST_F(Analytics, OfTheSimulatedSwitchesTheNamedOneIsAScreenAndTheEmptySceneIsNone) {
    StartQuietly();
    SceneLoaderBase::SimulateTransition(Note("plain"), Action<>());
    ASSERT_TRUE(FinishTransition());
    SceneLoaderBase::SimulateTransition("Level 2", Note("named"));
    ASSERT_TRUE(FinishTransition());
    SceneLoaderBase::SwitchViaEmpty("C");
    ASSERT_TRUE(FinishTransition());

    EXPECT_THAT(Calls, ElementsAre("plain", "named"));
    EXPECT_THAT(Service->Events, ElementsAre(Screen("Level 2"), Screen("C")));
}

TEST_F(Analytics, AScreenCarriesTheGameModeAndAListenerMayRenameOrHideIt) {
    StartQuietly();
    AnalyticsManager::game_mode() = 2;
    AnalyticsManager::OnScreenViewLog() += [](std::string& name, const Scene& scene) {
        if (scene.Name == "A") {
            throw std::runtime_error("broken");
        }
        name = scene.Name == "B" ? "" : name + "!";
    };
    ASSERT_TRUE(SwitchTo("B") && SwitchTo("C") && SwitchTo("A"));

    EXPECT_THAT(Service->Events, ElementsAre(Screen("C_2!"), Screen("A_2")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AnalyticsManager OnScreenViewLog")));
}

TEST_F(Analytics, EachSinkGetsTheValuesInTheTypesItKnows) {
    StartQuietly();
    std::string longText;
    for (int i = 0; i < 150; ++i) {
        longText += "я";
    }
    const std::int64_t big = 5'000'000'000;
    const AnalyticsManager::Fields fields{{"small", 7},   {"big", big}, {"half", 0.5f},
                                          {"fine", 0.25}, {"none", {}}, {"text", " " + longText}};
    AnalyticsManager::Log("Custom", fields);

    EXPECT_THAT(Service->Events, ElementsAre(Pair("Custom", Values{{"small", 7},
                                                                   {"big", "5000000000"},
                                                                   {"half", 0.5f},
                                                                   {"fine", "0.25"},
                                                                   {"none", ""},
                                                                   {"text", " " + longText}})));
    EXPECT_THAT(Sdk->Events, ElementsAre(Pair("Custom", Parameters{{"small", std::int64_t{7}},
                                                                   {"big", big},
                                                                   {"half", 0.5},
                                                                   {"fine", 0.25},
                                                                   {"none", std::int64_t{0}},
                                                                   {"text", longText.substr(0, 200)}})));
    EXPECT_THAT(AnalyticsManager::ConvertFieldsToString(fields), testing::StartsWith("small:7;big:5000000000;half:"));
}

TEST_F(Analytics, BadNamesAreRefusedAndOneSinksFailureSparesTheOther) {
    StartQuietly();
    Service->Throws = true;
    for (const std::size_t length : {0, 41, 40}) {
        AnalyticsManager::Log(std::string(length, 'e'));
    }
    EXPECT_TRUE(AnalyticsManager::validateParam("a_1"));
    EXPECT_FALSE(AnalyticsManager::validateParam("a.1"));

    const char* refusal = "Analytics ► Invalid parameter name: Param names can be 1..40 characters long!";
    EXPECT_THAT(TakeErrors(), ElementsAre(refusal, refusal, HasSubstr("AnalyticsEngineLog"), HasSubstr("Name: a.1")));
    EXPECT_THAT(Sdk->Events, ElementsAre(Pair(std::string(40, 'e'), IsEmpty())));
}

}  // namespace
}  // namespace zrq
