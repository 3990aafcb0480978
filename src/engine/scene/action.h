#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Writes the exception being handled to the log. Call it only inside a `catch`.
void LogCurrentException(const Object* context = nullptr);

/// Runs game code. An exception is logged, and the caller goes on.
template <class F>
void Guarded(const Object* context, F&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException(context);
    }
}

/// Something to call later:
///
///     Action<>(this, &Chest::Close)          equal to any other action of that method and target
///     Action<>(&Wallet::Save)                equal to any other action of that function
///     Action<>(this, [this] { Open(2); })    equal to its copies
///     Action<>([id] { Play(id); })           equal to its copies; it has no owner, so it must not capture `this`
///
/// An action whose owner is gone reads as empty, and calling an empty one does nothing.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Action> && std::is_invocable_v<std::decay_t<F>&, Args...>)
        Action(F&& function)
        : m_Body(std::make_shared<Function<std::decay_t<F>>>(std::forward<F>(function))) {}

    template <class T, class F>
    Action(T* owner, F function) : m_Owner(owner->GetHandle()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            m_Body = MakeMethod(owner, function);
        } else {
            m_Body = std::make_shared<Function<F>>(std::move(function));
        }
    }

    template <class T, class F>
    Action(const Ref<T>& owner, F function) : Action(&*owner, std::move(function)) {}

    explicit operator bool() const { return m_Body && (m_Owner == Handle{} || Object::Find(m_Owner)); }

    void operator()(Args... args) const {
        if (*this) {
            const auto running = m_Body;  // The call may replace this very action.
            running->Call(args...);
        }
    }

    bool operator==(const Action& other) const {
        return m_Body == other.m_Body ||
               (m_Body && other.m_Body && m_Owner == other.m_Owner && m_Body->Equals(*other.m_Body));
    }

    /// The owner, or null if there is none or it is gone.
    Object* Owner() const { return Object::Find(m_Owner); }

private:
    struct Body {
        virtual ~Body() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Body& other) const = 0;
    };

    template <class F>
    struct Function final : Body {
        explicit Function(F callee) : Callee(std::move(callee)) {}
        void Call(Args... args) override { Callee(args...); }
        bool Equals(const Body& other) const override {
            if constexpr (std::is_pointer_v<F>) {
                const auto* same = dynamic_cast<const Function*>(&other);
                return same && same->Callee == Callee;
            } else {
                return false;
            }
        }
        F Callee;
    };

    template <class C, class M>
    struct Method final : Body {
        Method(C* target, M C::*member) : Target(target), Member(member) {}
        void Call(Args... args) override { (Target->*Member)(args...); }
        bool Equals(const Body& other) const override {
            const auto* same = dynamic_cast<const Method*>(&other);
            return same && same->Member == Member;
        }
        C* Target;
        M C::*Member;
    };

    template <class T, class C, class M>
    static std::shared_ptr<Body> MakeMethod(T* owner, M C::*member) {
        return std::make_shared<Method<C, M>>(owner, member);
    }

    Handle m_Owner;
    std::shared_ptr<Body> m_Body;
};

/// A list of actions, called in the order they were added. Listeners may be added and removed, and the event itself
/// destroyed, during a call: it still reaches those that were listening when it began.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    void operator+=(Listener listener) {
        auto listeners = LiveListeners();
        listeners->push_back(std::move(listener));
        m_Listeners = std::move(listeners);
    }

    /// Removes the latest equal listener.
    void operator-=(const Listener& listener) {
        auto listeners = LiveListeners();
        for (auto i = listeners->size(); i-- > 0;) {
            if ((*listeners)[i] == listener) {
                listeners->erase(listeners->begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        m_Listeners = std::move(listeners);
    }

    void Clear() { m_Listeners.reset(); }

    /// Whether anyone is listening.
    explicit operator bool() const { return !LiveListeners()->empty(); }

    /// Calls every listener. One that throws is logged, and the next is called.
    void operator()(Args... args) const {
        if (const auto listeners = m_Listeners) {
            for (const Listener& listener : *listeners) {
                Guarded(nullptr, [&] { listener(args...); });
            }
        }
    }

private:
    std::shared_ptr<std::vector<Listener>> LiveListeners() const {
        auto live = std::make_shared<std::vector<Listener>>();
        if (m_Listeners) {
            for (const Listener& listener : *m_Listeners) {
                if (listener) {
                    live->push_back(listener);
                }
            }
        }
        return live;
    }

    std::shared_ptr<const std::vector<Listener>> m_Listeners;
};

}  // namespace engine
