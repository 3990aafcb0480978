/*
 * Checks the progress bar, which slides in and out and counts steps only while it is out, and the
 * clock, which holds hints back while it runs. Both are timed, so the order of calls and the time
 * passed between them decide what counts.
 */
#include "game/core/progress.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "sandbox.h"

namespace game {
namespace {

class Progress : public SandboxTest {
protected:
    static ProgressController& Bar() { return ProgressController::Instance(); }
    static float Fill() { return Bar().ProgressBar->Value(); }
    // When hidden, the bar waits above the top edge, at a y of at least the screen's height.
    bool IsInView() const { return At("ProgressBar").y < static_cast<float>(Settings.Platform.Device.ScreenSize.y); }

    // Leaves exactly one step counted, so Begin(4) fills a quarter of the bar.
    void Begin(float parts) {
        Bar().InitProgress(parts);
        Bar().SetCircle(true);
        Bar().SetProgress();  // Lost, as the bar is still on its way.
        Pass(0.3f);
        Bar().SetProgress();
    }
};

TEST_F(Progress, TheBarCountsStepsWhileItIsOutAndLeavesFull) {
    EXPECT_FALSE(IsInView());
    Begin(4);
    Bar().SetProgress();
    Bar().SetProgress();
    Bar().SetProgress(false);
    // One step from Begin and two more make three, and the step back leaves two of four.
    EXPECT_EQ(Fill(), 0.5f);

    Bar().SetCircle(false, true);
    Pass(0.4f);
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(IsInView());
    Pass(0.5f);
    Bar().SetProgress();
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(IsInView());
}

TEST_F(Progress, ShowingTheBarAgainCancelsItsLeaving) {
    for (const bool byCompletion : {true, false}) {
        Enter();
        Begin(4);
        byCompletion ? Bar().SetCircle(false, true) : Bar().InitProgress(4);
        Pass(0.2f);
        Bar().SetCircle(true);
        Pass(1);
        Bar().SetProgress();
        EXPECT_TRUE(IsInView());
        // The count starts anew: the old step carried over would make this 0.5.
        EXPECT_EQ(Fill(), 0.25f);
    }
}

TEST_F(Progress, TheClockHoldsTheHintsBackAndRunsAnewEachTime) {
    auto& clock = ComponentAt<Timer>("Clock");
    std::string calls;
    clock.TimerComplete = [&] { calls += "complete "; };
    clock.FinalAction = [&] { calls += "final "; };
    TipsController::ChangeMechanics(NodeAt("Owl"));

    clock.GetNode().SetActive(true);
    Pass(4);
    // Cutting a run short calls only the final action, not the one for completion.
    clock.ResetTimer();
    EXPECT_EQ(calls, "final ");

    clock.GetNode().SetActive(true);
    Pass(4);
    // The clock takes five seconds, so four fill 4/5 of the mask. Had the first run's four seconds
    // been kept, it would have ended long before.
    EXPECT_NEAR(clock.MaskImage->FillAmount(), 0.8f, 0.01f);
    EXPECT_NEAR(clock.Arrow->LocalRotation(), -320, 2);
    EXPECT_FALSE(FindObjectOfType<TipThumb>());
    Pass(1.1f);
    EXPECT_EQ(calls, "final complete final ");
    EXPECT_FALSE(clock.GetNode().IsActiveSelf());
    EXPECT_TRUE(PassUntil([] { return static_cast<bool>(FindObjectOfType<TipThumb>()); }));
}

}  // namespace
}  // namespace game
