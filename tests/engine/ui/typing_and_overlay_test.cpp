/*
 * Checks typing into an input field and the immediate controls of Gui, both fed through queued
 * input as a device would do. Queued events take effect in the next Step, so the helpers queue one
 * thing and play a frame before the next. Finished entries are collected from OnEndEdit, while
 * Tool holds the values that Gui's controls hand back.
 */
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "engine/ui/input_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace testing;

struct InputFieldTest : support::EngineTest {
    InputFieldTest() {
        Boot(R"(
children:
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Field
        rect: {size: [400, 100]}
        components: [Text: {touch: true}, InputField: {textComponent: .}]
)");
        Field = ComponentAt<InputField>("Field");
        Field->OnEndEdit += [this](const std::string& text) { Entered.push_back(text); };
    }

    // The text gets a frame of its own before the key, so Backspace or Return acts on what was
    // just typed.
    void Type(std::string_view text, KeyCode key = KeyCode::None) {
        Input::QueueText(text);
        Step();
        Input::QueueKey(key);
        Step();
    }

    Ref<InputField> Field;
    std::vector<std::string> Entered;
};

TEST_F(InputFieldTest, ItTakesTypingFromATapUntilReturnOrATapElsewhere) {
    Type("unheard");
    Tap(Field->GetNode());
    // Backspace takes away a whole character, here one of two bytes. Text typed before the first
    // tap or after Return is lost. The second tap goes on from the entry already there, hence
    // "лис!?".
    Type("лиса", KeyCode::Backspace);
    Type("!", KeyCode::Return);
    Type("unheard", KeyCode::Return);
    Tap(Field->GetNode());
    Type("?");
    Tap(Vec2(10, 10));
    EXPECT_THAT(Entered, ElementsAre("лис!", "лис!?"));
}

TEST_F(InputFieldTest, APinTakesDigitsAndShowsNone) {
    Field->Content = InputContent::Pin;
    Tap(Field->GetNode());
    Type("1a2ё3", KeyCode::Return);
    EXPECT_THAT(Entered, ElementsAre("123"));
    // The display is masked while OnEndEdit still receives the digits.
    EXPECT_EQ(Field->TextComponent->GetText(), "***");
}

// Gui keeps no values for its caller: the current one goes in and the new one comes back in each
// frame.
struct Tool : Component {
    void LateUpdate() override {
        Taps += Gui::Button({0, 0, 100, 50}, "Hide", 20);
        Value = Gui::Slider({200, 0, 325, 50}, Value, 0, 6);
        Scroll = Gui::ScrollText({600, 0, 200, 100}, std::string(20, '\n'), 20, Scroll);
    }

    int Taps = 0;
    float Value = 0;
    float Scroll = 0;
};

struct GuiTest : support::EngineTest {
    /// Points are from the top left.
    void Swipe(Vec2 from, Vec2 to) {
        for (const auto& [action, point] :
             {std::pair(TouchAction::Down, from), {TouchAction::Move, to}, {TouchAction::Up, to}}) {
            // Touch input counts y from the bottom of a screen 720 high, so it is flipped here.
            Input::QueueTouch(action, {point.x, 720 - point.y});
            Step();
        }
    }
};

TEST_F(GuiTest, EachControlFollowsTheFingerThatLandedOnItAndLastsOneFrame) {
    Boot();
    const auto tool = Node::Create("Tool")->AddComponent<Tool>();
    Swipe({10, 20}, {10, 20});
    Swipe({10, 20}, {90, 20});
    Swipe({150, 20}, {300, 20});
    // Of the three gestures one counts as a tap. The last starts between the controls and ends on
    // the slider, which must not pick it up halfway.
    EXPECT_EQ(tool->Taps, 1);
    EXPECT_EQ(tool->Value, 0);

    // The finger ends far below the slider but still drives it. The expected 5 matches a travel
    // that stops 12.5 short of both ends: (462.5 - 212.5) / 300 * 6 = 5.
    Swipe({210, 20}, {462.5f, 300});
    EXPECT_FLOAT_EQ(tool->Value, 5);
    Swipe({700, 90}, {700, 30});
    EXPECT_FLOAT_EQ(tool->Scroll, 60);
    // Pulling down by 470 from 60 stops at 0, the top of the text.
    Swipe({700, 30}, {700, 500});
    EXPECT_EQ(tool->Scroll, 0);

    EXPECT_THAT(Graphics::BuildDrawList().Batches(), Not(IsEmpty()));
    tool->SetEnabled(false);
    // Nothing drawn by Gui outlasts its frame, so one Step without LateUpdate is enough to empty
    // the draw list.
    Step();
    EXPECT_THAT(Graphics::BuildDrawList().Batches(), IsEmpty());
}

}  // namespace
}  // namespace engine
