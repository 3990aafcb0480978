/*
 * Finds pairs of colliders that have newly met and tells the handlers on both nodes. Each step
 * rebuilds the body list if the tree has changed, measures every body, tests the pairs and only
 * then reports, so handlers can't disturb the search. The pairs touching in one step are
 * remembered by key for the next, which is how a lasting overlap is reported just once.
 */
#include "engine/collision/triggers.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/run_state.h"

namespace engine {

struct Triggers::Body {
    Collider* Area;  ///< Safe, as the list is rebuilt after any change to the tree and before it is read.
    bool HasHandler;
    Rect Reach;                  ///< Around all that it has covered in this frame.
    std::optional<Vec2> Travel;  ///< None after a jump.
};

struct Triggers::Contact {
    Ref<Collider> First;
    Ref<Collider> Second;
    std::uint64_t Key;
};

struct Triggers::State {
    unsigned ListedVersion = 0;
    std::vector<Body> Bodies;
    std::vector<std::uint64_t> Touching;
    std::vector<std::uint64_t> TouchedBefore;  ///< Sorted.
    std::vector<Contact> Begun;
    std::vector<Ref<Component>> Listeners;
};

namespace {

/// Changes when the node or any above it gets another parent.
std::size_t AncestryOf(const Node& node) {
    std::size_t hash = 0;
    for (auto parent = node.Parent(); parent; parent = parent->Parent()) {
        // Multiplying at each level makes the order of the parents count, not just which ones they
        // are.
        hash = hash * 1'000'003 + static_cast<std::size_t>(parent->Id());
    }
    return hash;
}

// Rectangles that merely share an edge pass, since the exact test accepts bare contact too.
bool Meet(const Rect& a, const Rect& b) {
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.y <= b.Max.y && b.Min.y <= a.Max.y;
}

void Tell(const Ref<Collider>& own, const Ref<Collider>& other, std::vector<Ref<Component>>& listeners) {
    if (!own) {
        return;
    }
    listeners.clear();
    // The components are copied to a list of references first, because a handler may add or remove
    // some while the list is being walked. Each is checked again just before its call, as is the
    // other collider.
    for (const auto& component : own->GetNode().Components()) {
        listeners.emplace_back(component.get());
    }
    for (const auto& listener : listeners) {
        auto* handler = dynamic_cast<TriggerHandler*>(listener.Get());
        if (handler && other && listener->IsActiveAndEnabled()) {
            Guarded(listener.Get(), [&] { handler->OnTriggerEnter(*other); });
        }
    }
}

}  // namespace

std::vector<Ref<Collider>> Triggers::At(Vec2 point) {
    auto found = FindObjectsOfType<Collider>();
    std::erase_if(found, [&](const auto& collider) { return !collider->IsEnabled() || !collider->Contains(point); });
    return found;
}

void Triggers::Step() {
    auto& state = RunState<State>();
    if (std::exchange(state.ListedVersion, LifeCycle::TreeVersion()) != LifeCycle::TreeVersion()) {
        ListBodies(state);
    }
    // This must finish for all bodies before any pair is tested: it also refreshes the world
    // shapes that `Test` reads directly.
    std::ranges::for_each(state.Bodies, Measure);

    state.Touching.clear();
    state.Begun.clear();
    // Only pairs that someone listens to are looked at, and each of them once.
    for (const Body& first : state.Bodies) {
        if (!first.HasHandler) {
            continue;
        }
        for (const Body& second : state.Bodies) {
            // If both have handlers, only the pair with the earlier body first is taken. If just
            // one has, the pair comes up from its side alone. A body is never paired with itself,
            // as it has a handler and doesn't come after itself.
            if ((!second.HasHandler || &second > &first) && Meet(first.Reach, second.Reach)) {
                Test(first, second, state);
            }
        }
    }
    // Stored before any handler runs, and sorted for the binary search in the next step. A pair
    // that `Report` drops is therefore still remembered as touching.
    state.TouchedBefore = state.Touching;
    std::ranges::sort(state.TouchedBefore);

    for (const Contact& contact : state.Begun) {
        Report(contact, state);
    }
}

void Triggers::ListBodies(State& state) {
    state.Bodies.clear();
    SceneManager::WalkActive([&](const Node& node) {
        for (const auto& component : node.Components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (collider && collider->IsActiveAndEnabled()) {
                const std::size_t ancestry = AncestryOf(node);
                // A new parent can move the collider far without any real motion, so its last
                // center is forgotten.
                if (std::exchange(collider->m_Ancestry, ancestry) != ancestry) {
                    collider->SkipSweep();
                }
                state.Bodies.push_back({collider, node.FindComponent<TriggerHandler>() != nullptr});
            }
        }
    });
}

void Triggers::Measure(Body& body) {
    Collider& collider = *body.Area;
    const Rect bounds = collider.Bounds();
    const auto center = bounds.IsEmpty() ? std::nullopt : std::optional(bounds.Center());
    const auto last = std::exchange(collider.m_LastCenter, center);
    // A center going from (1,0) to (4,0) gives a travel of (3,0), and the reach then stretches 3
    // further to the left. A collider that had no area in the last frame has no travel either.
    body.Travel = center && last ? std::optional(*center - *last) : std::nullopt;
    const Vec2 back = -body.Travel.value_or(Vec2());
    body.Reach = {glm::min(bounds.Min, bounds.Min + back), glm::max(bounds.Max, bounds.Max + back)};
}

void Triggers::Test(const Body& first, const Body& second, State& state) {
    Collider& a = *first.Area;
    Collider& b = *second.Area;
    // Colliders on the same node never report each other.
    if (&a.GetNode() == &b.GetNode() || !(a.IsTrigger || b.IsTrigger)) {
        return;
    }
    const std::uint64_t key = PairKey(a, b);
    const bool overlaps = a.m_Shape.Overlaps(b.m_Shape);
    if (overlaps) {
        // Noted before the early return below; otherwise a lasting overlap would be forgotten and
        // reported again every other frame.
        state.Touching.push_back(key);
    }
    if (std::ranges::binary_search(state.TouchedBefore, key)) {
        return;
    }
    // Only relative motion matters: two that both moved by (2,0) have no way to sweep. If either
    // has jumped, only an overlap at the end counts.
    const Vec2 travel = first.Travel && second.Travel ? *first.Travel - *second.Travel : Vec2();
    // A pair that merely passed through isn't in `Touching`, so it can be reported again in the
    // next frame.
    if (overlaps || (travel != Vec2() && a.m_Shape.Crossed(b.m_Shape, travel))) {
        state.Begun.push_back({a, b, key});
    }
}

void Triggers::Report(const Contact& contact, State& state) {
    const auto isOn = [](const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); };
    // The key is worked out again because an earlier handler may have switched a collider off and
    // on. That gives it a new serial, so this contact is out of date.
    if (isOn(contact.First) && isOn(contact.Second) && PairKey(*contact.First, *contact.Second) == contact.Key) {
        Tell(contact.First, contact.Second, state.Listeners);
        Tell(contact.Second, contact.First, state.Listeners);
    }
}

std::uint64_t Triggers::PairKey(const Collider& first, const Collider& second) {
    // Sorting the serials gives a pair the same key in either order: 7 and 3 both ways put 7 in
    // the upper half and 3 in the lower.
    const auto [low, high] = std::minmax(first.m_Serial, second.m_Serial);
    return std::uint64_t{high} << 32 | low;
}

}  // namespace engine
