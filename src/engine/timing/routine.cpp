/*
 * Runs coroutines in steps, each up to the next wait. Start puts a run on the list and takes its
 * first step at once; a wait that isn't ready calls Suspend, which notes in the current run what
 * to resume and when. Resume steps the runs that IsDue finds ready in the given phase, then drops
 * the ended ones. Stopping only sets IsOver, so a coroutine frame isn't destroyed while it is
 * still executing.
 */
#include "engine/timing/routine.h"

#include "engine/scene/node.h"
#include "engine/system/log.h"
#include "engine/system/run_state.h"
#include "engine/timing/time.h"

namespace engine {

struct RoutineRun {
    Ref<Component> Host;
    Routine Body;
    std::coroutine_handle<> Waiting;  ///< The innermost routine, which is the one to resume.
    Wait For;
    double DueTime = 0;
    int WaitingSince = 0;
    bool IsOver = false;
};

namespace {

/// Lets a wait of whole frames end on time although the clock is a sum of rounded steps.
constexpr double Tolerance = 1e-5;

struct Scheduler {
    std::vector<std::shared_ptr<RoutineRun>> Runs;
    // The run inside Step, which is how Suspend knows whose wait it is; null between steps.
    RoutineRun* Current = nullptr;
};

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && !run->IsOver;
}

void RoutineHandle::Stop() const {
    if (const auto run = m_Run.lock()) {
        run->IsOver = true;
    }
}

Wait::Wait(RoutineHandle routine) : Wait([routine = std::move(routine)] { return !routine.IsRunning(); }) {}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    Routines::Suspend(*this, waiting);
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
    if (!routine) {
        return {};
    }
    if (!host.IsAlive() || !host.GetNode().IsActiveInHierarchy()) {
        Log::Warning("A routine can't start on an inactive object.", &host);
        return {};
    }
    const auto run = std::make_shared<RoutineRun>();
    run->Host = host;
    // Taken before the move below, which empties the frame of the parameter.
    run->Waiting = routine.m_Frame;
    run->Body = std::move(routine);
    RunState<Scheduler>().Runs.push_back(run);
    Step(*run);
    return RoutineHandle(run);
}

void Routines::StopAll(const Component& host) {
    for (const auto& run : RunState<Scheduler>().Runs) {
        run->IsOver = run->IsOver || run->Host == &host;
    }
}

void Routines::Resume(Phase phase) {
    auto& runs = RunState<Scheduler>().Runs;
    // Runs started during the pass lie beyond count; they have already taken their first step in
    // Start.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        run.IsOver = run.IsOver || !run.Host;
        if (run.IsOver) {
            continue;
        }
        try {
            if (IsDue(run, phase)) {
                Step(run);
            }
        } catch (...) {
            // Reached when an Until condition throws here. What the body throws is kept in its
            // promise and comes out in Step.
            run.IsOver = true;
            LogCurrentException(run.Host.Get());
        }
    }
    // A routine's locals die with it and may start other routines, so it leaves the list first.
    for (auto i = runs.size(); i-- > 0;) {
        if (runs[i]->IsOver) {
            const auto ended = std::move(runs[i]);
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool Routines::IsDue(const RoutineRun& run, Phase phase) {
    // A wait begun in frame 7 ends in frame 8 at the earliest, even for zero seconds. FixedStep
    // and EndOfFrame skip this test, so a routine can go through several fixed steps in one frame.
    const bool isLater = phase == Phase::AfterUpdate && Time::Frame() > run.WaitingSince;
    switch (run.For.m_Kind) {
        case Wait::Kind::NextFrame:
            return isLater;
        case Wait::Kind::Seconds:
            return isLater && Time::Now() + Tolerance >= run.DueTime;
        case Wait::Kind::RealSeconds:
            return isLater && Time::RealNow() + Tolerance >= run.DueTime;
        case Wait::Kind::Until:
            return isLater && run.For.m_Condition();
        case Wait::Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case Wait::Kind::FixedStep:
            return phase == Phase::FixedStep;
    }
    return false;
}

void Routines::Step(RoutineRun& run) {
    auto& current = RunState<Scheduler>().Current;
    // A routine may start another during its step, so the outer run has to be put back afterwards.
    RoutineRun* outer = std::exchange(current, &run);
    run.Waiting.resume();
    current = outer;
    // Asks the outermost routine, since an inner one that ends hands control to its caller within
    // the same resume.
    if (run.Body.m_Frame.done()) {
        run.IsOver = true;
        Guarded(run.Host.Get(), [&] { run.Body.await_resume(); });
    }
}

void Routines::Suspend(const Wait& wait, std::coroutine_handle<> waiting) {
    RoutineRun& run = *RunState<Scheduler>().Current;
    run.Waiting = waiting;
    run.For = wait;
    run.WaitingSince = Time::Frame();
    run.DueTime = (wait.m_Kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.m_Seconds;
}

}  // namespace engine
