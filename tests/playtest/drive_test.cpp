/*
 * Drives a playtest session with text commands and checks the answers and the picture that come
 * back. A helper boots a small scene written as YAML, feeds it one script and parses each line of
 * output as JSON, so an answer is found by the position of its command. One test sends commands
 * that work and another sends ones that are refused; the test between them talks to the session
 * directly about booting and switching scenes.
 */
#include "playtest/drive.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/registry.h"
#include "engine/graphics/bitmap.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/preferences.h"
#include "playtest/session.h"
#include "support/engine_test.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace {

using namespace engine;
using nlohmann::json;

class Bell : public Component, public IPointerClickHandler {
public:
    int Rings = 0;
    bool WasPaused = false;

    // The count goes to the field and to the preferences together, so a single click must show as
    // 1 in both parts of a dump.
    void OnPointerClick(const PointerEvent&) override {
        Preferences::SetInt("rings", ++Rings);
        Log::Error("Too loud");
    }
    // The return to the foreground must not wipe out the pause, so a true once seen is kept for
    // the later dump.
    void OnApplicationPause(bool paused) override { WasPaused = WasPaused || paused; }

    BOOST_DESCRIBE_CLASS(Bell, (Component), (Rings, WasPaused), (), ())
};

std::vector<json> Drive(const std::string& commands) {
    playtest::SessionOptions options;
    options.Size = {960, 540};
    options.Configure = [](EngineSettings& settings) {
        // The scene text below can name Bell as a component only because it is registered here.
        settings.Register = [](Registry& registry) { registry.Add<Bell>(); };
        settings.BootScene = "Porch";
        settings.Files["scenes/Porch.yaml"] = R"(
children:
  - {name: Camera, tag: MainCamera, components: [Camera: {}]}
  - {name: Hidden, active: false}
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Bell
        rect: {position: [-400, 300], size: [200, 100]}
        components: [Image: {color: "#ff0000", touch: true}, Bell: {}, AudioSource: {clip: effects/click, playOnAwake: true}]
)";
    };
    playtest::Session session(options);
    std::istringstream in(commands);
    std::stringstream out;
    playtest::Drive(session, in, out);
    std::vector<json> answers;
    for (std::string line; std::getline(out, line);) {
        answers.push_back(json::parse(line));
    }
    return answers;
}

TEST(DriveTest, TouchesDumpsAndShotsAgreeOnWhereThingsAre) {
    const support::TempFolder folder;
    const std::string shot = folder.Path() / "a shot.png";
    const auto answers =
        Drive("down 280 120\nup 280 120\nbackground\nforeground\nwait 1\ndump\ndump\nshot " + shot + "\nquit\ndump\n");
    // Ten commands give nine answers, as the `dump` after `quit` is never answered.
    ASSERT_EQ(answers.size(), 9u);
    for (const json& answer : answers) {
        EXPECT_EQ(answer.at("ok"), true) << answer;
    }

    const json& state = answers[5];
    EXPECT_EQ(state.at("scene"), "Porch");
    // One frame from booting, 60 from `wait 1` and four over the four commands before it make 65.
    EXPECT_NEAR(state.at("time"), 65 / 60., 0.001);
    EXPECT_EQ(state.at("prefs"), json({{"rings", 1}}));
    EXPECT_EQ(state.at("errors"), json({"Too loud"}));
    EXPECT_EQ(state.at("sounds"), json({"click"}));
    // The first dump hands over the errors and sounds and empties both lists, so the second has
    // none.
    EXPECT_EQ(answers[6].at("errors").size() + answers[6].at("sounds").size(), 0u);

    // The inactive Hidden is left out, which puts Camera, Canvas and Bell at 0, 1 and 2.
    ASSERT_EQ(state.at("nodes").size(), 3u);
    const json& bell = state["nodes"][2];
    const auto near = [](std::vector<float> numbers) { return testing::Pointwise(testing::FloatNear(0.1f), numbers); };
    EXPECT_EQ(bell.at("parent"), state["nodes"][1].at("id"));
    // The canvas is drawn at half scale with y turned downwards: the middle is (960 - 400) / 2 =
    // 280 and (540 - 300) / 2 = 120, and 200x100 becomes 100x50.
    EXPECT_THAT(bell.at("rect").get<std::vector<float>>(), near({230, 95, 100, 50}));
    EXPECT_THAT(bell.at("touch").get<std::vector<float>>(), near({280, 120}));
    EXPECT_EQ(bell.at("components").at("Bell"), json({{"Rings", 1}, {"WasPaused", true}}));
    EXPECT_EQ(state["nodes"][0].at("touch"), nullptr);

    std::ostringstream bytes;
    bytes << std::ifstream(shot).rdbuf();
    const Bitmap picture = Bitmap::Decode(bytes.str()).value();
    EXPECT_EQ(picture.At(280, 120), (Pixel{255, 0, 0, 255}));
    // This is the bell's middle mirrored top to bottom (540 - 120), which would be red if the
    // picture were saved upside down.
    EXPECT_EQ(picture.At(280, 420), (Pixel{0, 0, 0, 255}));
}

TEST(SessionTest, BootsTheGameAndSwitchesToTheSceneForGood) {
    playtest::SessionOptions options;
    options.Scene = "Porch";
    options.Configure = [](EngineSettings& settings) { settings.Files["scenes/Porch.yaml"] = "children: []"; };
    playtest::Session session(options);
    EXPECT_EQ(SceneManager::Active().Name, "Porch");
    EXPECT_EQ(zrq::SceneLoaderBase::GetPreviousSceneName(), "Start");
    EXPECT_FALSE(Node::FindWithName("FadeScreen(Clone)")) << "the screen is clear";
    session.Wait(5);
    EXPECT_EQ(SceneManager::Active().Name, "Porch");

    zrq::SceneLoaderBase::SwitchToScene("Porch");
    zrq::SceneLoaderBase::SwitchToScene("Porch");
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty());
    EXPECT_THROW(session.SwitchTo("Nowhere"), std::runtime_error);
}

TEST(DriveTest, ABadCommandIsRefusedAndChangesNothing) {
    const auto answers = Drive(
        "jump\n\ndown 1\ndown 1 2 x\nup 1 2 -1\nwait -1\nwait soon\nkey f1\nshot\nshot /no/such/folder.png\ndump");
    // The blank second line counts as a command and is refused like the others, so only the last
    // of the eleven answers is a success.
    ASSERT_EQ(answers.size(), 11u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(answers[i].at("ok"), false) << i;
        EXPECT_NE(answers[i].at("error"), "");
    }
    EXPECT_NEAR(answers[10].at("time"), 1 / 60., 0.001);
}

}  // namespace
