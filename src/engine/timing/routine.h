#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/object.h"

namespace engine {

struct RoutineRun;

/// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Does nothing if it isn't running. A routine may stop itself: it then ends at its next wait.
    void Stop() const;

    bool operator==(const RoutineHandle& other) const { return m_Run.lock() == other.m_Run.lock(); }

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    std::weak_ptr<RoutineRun> m_Run;
};

/// What a routine waits for; made by the functions below. It can be stored, and awaited any number of times.
class Wait {
public:
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until };

    /// The next frame.
    Wait() = default;
    /// The end of another routine.
    Wait(RoutineHandle routine);
    explicit Wait(Kind kind, float seconds = 0) : m_Kind(kind), m_Seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : m_Kind(Kind::Until), m_Condition(std::move(condition)) {}

    bool await_ready() const { return m_Kind == Kind::Until && m_Condition(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

private:
    friend class Routines;

    Kind m_Kind = Kind::NextFrame;
    float m_Seconds = 0;
    std::function<bool()> m_Condition;
};

inline Wait NextFrame() {
    return {};
}

/// Game time; at least one frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

inline Wait FixedStep() {
    return Wait(Wait::Kind::FixedStep);
}

/// Asks at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

inline Wait operator co_await(const RoutineHandle& routine) {
    return routine;
}

/// A timed routine: a coroutine that does nothing until it is given to `Component::StartRoutine` or awaited by
/// another routine, which then runs it as a part of itself.
///
/// Take parameters by value, and don't write one as a capturing lambda: both would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Return {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().Caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Failure;
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) {
            m_Frame.destroy();
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_Frame); }

    bool await_ready() const { return !m_Frame || m_Frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        m_Frame.promise().Caller = caller;
        return m_Frame;
    }
    void await_resume() const {
        if (m_Frame && m_Frame.promise().Failure) {
            std::rethrow_exception(m_Frame.promise().Failure);
        }
    }

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

/// Runs the started routines. Game code goes through `Component`.
class Routines {
public:
    enum class Phase { FixedStep, AfterUpdate, EndOfFrame };

    static RoutineHandle Start(Component& host, Routine routine);
    static void StopAll(const Component& host);
    static void Resume(Phase phase);

private:
    friend class Wait;

    static bool IsDue(const RoutineRun& run, Phase phase);
    static void Step(RoutineRun& run);
    static void Suspend(const Wait& wait, std::coroutine_handle<> waiting);
};

}  // namespace engine
