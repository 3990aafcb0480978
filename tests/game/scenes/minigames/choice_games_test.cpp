/*
 * Plays the picture-choice minigames by tapping answers and letting simulated time pass, then
 * reads the outcome from the game singletons and the answers' icons. The helpers look the answers
 * up anew under the "Play" node; a turn is played by tapping the right one and waiting until the
 * next is dealt. Tests of many turns feed the clock before each tap, because a game ends with its
 * clock.
 */
#include "game/scenes/minigames/choice_games.h"

#include <set>

#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "minigame_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChoiceGameTest : public MinigameTest {
protected:
    static constexpr int ManyTurns = 40;

    static std::vector<Ref<Choice>> Answers() { return NodeAt("Play").GetComponentsInChildren<Choice>(); }
    // Checks that exactly one answer is right, then returns the first whose flag matches, so false
    // gives the first wrong one. The reference is to the component itself, not into the local
    // vector.
    static Choice& Answer(bool right) {
        const auto answers = Answers();
        EXPECT_EQ(std::ranges::count(answers, true, &Choice::RightChoice), 1);
        return **std::ranges::find(answers, right, &Choice::RightChoice);
    }
    static std::string Picture(Ref<Image> image) { return image->GetSprite()->GetName(); }
    static std::string CategoryOf(Ref<Image> image) {
        return Resources::Load<InAppItemInfo>("Items/" + Picture(image))->PanelFolder;
    }
    // Takes a plain function so that Picture and CategoryOf both fit. Equal values fall together
    // in the set: pictures a, b, b, c give 3.
    static std::size_t CountDifferent(std::string (*property)(Ref<Image>)) {
        std::set<std::string> seen;
        for (const auto& answer : Answers()) {
            seen.insert(property(answer->Image));
        }
        return seen.size();
    }

    void AnswerAndWait() {
        // Forty turns of 1.6 seconds make 64, more than the minute or so the clock starts with, so
        // time is added first.
        Clock().AddTime();
        Tap(Answer(true).GetNode());
        Pass(1.6f);
    }
};

TEST_F(ChoiceGameTest, AWrongPickIsCrossedOutAndTheTurnGoesOn) {
    Enter("ChooseItemMinigame");
    Choice& right = Answer(true);
    Choice& wrong = Answer(false);
    Tap(wrong.GetNode());
    EXPECT_TRUE(wrong.WrongIcon->IsActiveSelf());
    Pass(1.6f);
    EXPECT_FALSE(wrong.WrongIcon->IsActiveSelf());
    EXPECT_TRUE(right.RightChoice);
    EXPECT_EQ(Rewards(), 0);

    // The right tap follows at once, so the cross from this second wrong pick has to vanish early.
    Tap(wrong.GetNode());
    Tap(right.GetNode());
    EXPECT_FALSE(wrong.WrongIcon->IsActiveSelf());
    EXPECT_TRUE(right.RightIcon->IsActiveSelf());
}

TEST_F(ChoiceGameTest, ARightPickRevealsTheItemAndLocksTheAnswersUntilTheNextTurn) {
    Enter("ChooseItemMinigame");
    const auto& game = ChooseItemMgame::Instance();
    Choice& right = Answer(true);
    Choice& wrong = Answer(false);
    Tap(right.GetNode());
    // These two taps fall into the lock: a second reward or a cross on the wrong answer would show
    // that one got through.
    Tap(right.GetNode());
    Tap(wrong.GetNode());
    Pass(1.2f);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_FALSE(wrong.WrongIcon->IsActiveSelf());
    EXPECT_EQ(game.HidenItem->GetColor(), Color::White());
    EXPECT_FALSE(game.QuestionMark->IsActiveSelf());

    Pass(0.4f);
    EXPECT_FALSE(right.RightIcon->IsActiveSelf());
    EXPECT_EQ(game.HidenItem->GetColor(), Color::Black());
    EXPECT_TRUE(game.QuestionMark->IsActiveSelf());
    Tap(Answer(true).GetNode());
    EXPECT_EQ(Rewards(), 2);
}

TEST_F(ChoiceGameTest, TheShadowIsOneOfFourThingsOfDifferentKinds) {
    Enter("ChooseItemMinigame");
    std::set<Choice*> rightPlaces;
    for (int turn = 0; turn < ManyTurns; ++turn, AnswerAndWait()) {
        EXPECT_EQ(CountDifferent(CategoryOf), 4u);
        EXPECT_EQ(Picture(ChooseItemMgame::Instance().HidenItem), Picture(Answer(true).Image));
        // The four components are reused from turn to turn, so their addresses stand for the
        // places.
        rightPlaces.insert(&Answer(true));
    }
    EXPECT_EQ(rightPlaces.size(), 4u);
}

TEST_F(ChoiceGameTest, TheTraceIsOfOneOfFourAnimalsAndNeverTheLastOne) {
    Enter("FindTraceMinigame");
    std::string last;
    for (int turn = 0; turn < ManyTurns; ++turn, AnswerAndWait()) {
        const std::string animal = Picture(Answer(true).Image);
        EXPECT_EQ(Picture(FindTraceMgame::Instance().TraceImage), animal + "_trace");
        EXPECT_EQ(CountDifferent(Picture), 4u);
        // The exchange hands back the previous animal while storing this one; the first turn
        // compares with an empty string.
        EXPECT_NE(animal, std::exchange(last, animal));
    }
}

TEST_F(ChoiceGameTest, OnlyTheRightAnswerBelongsToTheRowAndItFillsTheGap) {
    Enter("MatchItemsMinigame");
    const auto& game = MatchItemMgame::Instance();
    std::string last;
    std::set<Node*> gaps;
    for (int turn = 0; turn < ManyTurns; ++turn) {
        const std::string group = CategoryOf(Answer(true).Image);
        EXPECT_NE(group, std::exchange(last, group));
        EXPECT_EQ(CountDifferent(Picture), 4u);
        for (const auto& answer : Answers()) {
            EXPECT_EQ(CategoryOf(answer->Image) == group, answer->RightChoice);
        }
        for (const auto& place : game.MatchItem) {
            EXPECT_EQ(place->Image->IsEnabled(), game.QuestionMark->Parent() != place->LayoutRect);
        }
        gaps.insert(game.QuestionMark->Parent().Get());

        Clock().AddTime();
        // AnswerAndWait would not do here, as the filled row must be looked at before the next
        // turn replaces it.
        Tap(Answer(true).GetNode());
        std::set<std::string> row;
        for (const auto& place : game.MatchItem) {
            EXPECT_TRUE(place->Image->IsEnabled());
            EXPECT_EQ(CategoryOf(place->Image), group);
            row.insert(Picture(place->Image));
        }
        EXPECT_EQ(row.size(), 4u);
        Pass(1.6f);
    }
    EXPECT_EQ(gaps.size(), 4u);
}

TEST_F(ChoiceGameTest, TooLittleDataIsReportedAndLocksTheAnswers) {
    const std::pair<const char*, void (*)()> cases[] = {
        {"ChooseItemMinigame", [] { ChooseItemMgame::Instance().Items.resize(12); }},
        {"FindTraceMinigame", [] { FindTraceMgame::Instance().AnimalTraces.resize(3); }},
        {"MatchItemsMinigame", [] { MatchItemMgame::Instance().Items.resize(1); }},
        {"MatchItemsMinigame",
         [] {
             for (Tier& tier : MatchItemMgame::Instance().Items) {
                 tier.Items.resize(3);
             }
         }},
    };
    for (const auto& [scene, shrink] : cases) {
        Enter(scene);
        // The first turn was dealt from full data, so the cut shows when the right answer calls
        // for the next. Three traces, for instance, cannot give four different animals.
        shrink();
        AnswerAndWait();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Too few"))) << scene;
        EXPECT_TRUE(std::ranges::all_of(Answers(), &Choice::IsLocked)) << scene;
    }
}

TEST_F(ChoiceGameTest, TheClockMayRunOutDuringARightAnswerAndThenNothingCounts) {
    Enter("ChooseItemMinigame");
    SkipTo(0.5f);
    Tap(Answer(true).GetNode());
    Pass(2);
    // Calls the handler directly, so the pick reaches the answer whatever lies above it. The
    // reward stays at the 1 earned in time.
    Answer(true).OnPointerDown({});
    EXPECT_EQ(Rewards(), 1);
    ExpectCongratulation("WashClothMinigame");
}

}  // namespace
}  // namespace game
