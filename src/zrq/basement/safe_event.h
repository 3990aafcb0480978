#pragma once

#include "zrq/basement/listener_list.h"
#include "zrq/basement/utils.h"

namespace zrq {

template <class T>
class SafeEvent {
    static_assert(sizeof(T) == 0, "Supported Delegate types only.");
};

/// The event of the framework's services, such as `SafeEvent<Action<bool>>`. It keeps each listener once, and drops
/// one that throws or whose owner is gone, so that a faulty subscriber can't break a service.
template <class... Args>
class SafeEvent<Action<Args...>> {
public:
    using Listener = Action<Args...>;

    SafeEvent() = default;
    SafeEvent(Listener listener) { *this += std::move(listener); }
    SafeEvent(const SafeEvent& other) : invocationList(std::make_shared<List>(*other.invocationList)) {}
    SafeEvent& operator=(const SafeEvent& other) {
        *invocationList = *other.invocationList;
        return *this;
    }

    SafeEvent& operator+=(Listener listener) {
        DropDead();
        if (listener) {
            invocationList->Add(std::move(listener));
        }
        return *this;
    }
    SafeEvent& operator-=(const Listener& listener) {
        invocationList->Remove(listener);
        return *this;
    }
    friend SafeEvent operator+(SafeEvent event, Listener listener) { return event += std::move(listener); }
    friend SafeEvent operator-(SafeEvent event, const Listener& listener) { return event -= listener; }

    /// These two do nothing: listeners come and go by `+=` and `-=`.
    void Add(const Listener&) {}
    void Remove(const Listener&) {}

    void Invoke(Args... args) const {
        const auto list = invocationList;  // A listener may destroy the event.
        list->Walk([&](const Listener& listener) {
            if (!listener || !Utils::Try("SafeEvent", [&] { listener(args...); })) {
                list->Remove(listener);
            }
        });
    }

    /// Calls each listener for the last time. Those added meanwhile stay.
    void InvokeAndClear(Args... args) {
        const SafeEvent detached = *this;
        Clear();
        detached.Invoke(args...);
    }

    void Clear() { invocationList->Clear(); }
    int Count() const {
        DropDead();
        return static_cast<int>(invocationList->Size());
    }
    explicit operator bool() const { return Count() > 0; }

    std::vector<Listener> GetInvocationList() const {
        DropDead();
        return invocationList->ToVector();
    }
    std::vector<Listener> CopyToList() const { return GetInvocationList(); }

private:
    using List = ListenerList<Listener>;

    void DropDead() const {
        invocationList->RemoveIf([](const Listener& listener) { return !listener; });
    }

    std::shared_ptr<List> invocationList = std::make_shared<List>();
};

/// The face of an event whose service has more to do when a listener comes or goes: `Service::OnThing() += listener`.
template <class... Args>
struct EventAccessor {
    void (*Subscribe)(const Action<Args...>&);
    void (*Unsubscribe)(const Action<Args...>&);

    void operator+=(const Action<Args...>& listener) const { Subscribe(listener); }
    void operator-=(const Action<Args...>& listener) const { Unsubscribe(listener); }
};

}  // namespace zrq
