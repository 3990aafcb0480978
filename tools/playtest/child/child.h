#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "playtest/child/hand.h"

namespace game {
class PanelObject;
}

namespace playtest {

/// Thrown to break the present move off. The child lets go, and its player looks at the scene afresh.
struct Distracted {};

/// Those of a list of components.
std::vector<engine::Ref<engine::Node>> NodesOf(const auto& components) {
    std::vector<engine::Ref<engine::Node>> nodes;
    for (const auto& component : components) {
        nodes.emplace_back(component->GetNode());
    }
    return nodes;
}

/// The moves that a child can make, each by touch alone. A clumsy child spoils some of them.
class Child {
public:
    using Condition = std::function<bool()>;
    using NodeRef = engine::Ref<engine::Node>;

    Child(Hand& hand, std::uint64_t seed, bool isClumsy, std::function<void(const std::string&)> onNewStep);

    /// Names the step that the child is at, such as "soap the dress". A new name gets a screenshot, and a run that
    /// doesn't finish reports the last one.
    void At(const std::string& step);
    const std::string& Step() const { return m_Step; }

    /// The child's own dice, apart from the game's.
    engine::Generator& Dice() { return m_Dice; }
    bool Chance(float probability) { return m_Dice.Range(0.f, 1.f) < probability; }
    /// An element of a list that isn't empty.
    auto Pick(const auto& list) { return list[m_Dice.Range(0, static_cast<int>(list.size()))]; }
    bool IsClumsy() const { return m_IsClumsy; }
    /// Whether to make a mistake now, which only a clumsy child does.
    bool Blunders(float probability) { return m_IsClumsy && Chance(probability); }

    void Wait(float seconds) { m_Hand.Wait(seconds); }
    bool WaitUntil(const Condition& condition, float limitSeconds);

    /// Whether a finger could land on the node now.
    static bool CanReach(NodeRef node);
    /// False, with nothing done, if the node can't be reached. So for `Grab` and `Drag`.
    bool Tap(NodeRef node);
    /// Puts a finger on it and begins a drag. An item of the panel is first scrolled into view, then pulled out.
    bool Grab(NodeRef node);
    /// Grabs the panel's item that the dice choose among those that are active, and returns it.
    engine::Ref<game::PanelObject> GrabFromPanel();
    /// Moves what is held until its collider's middle, or `tip` if given, is over the target, or `isDone`.
    void CarryTo(NodeRef target, const Condition& isDone = {}, NodeRef tip = {});
    void CarryTo(engine::Vec2 screenPoint, const Condition& isDone = {}, NodeRef tip = {});
    /// Rubs what is held to and fro, row by row, all over the area until `isDone`. False if that takes too long.
    bool Rub(engine::Rect screenArea, const Condition& isDone, float limitSeconds = 20, NodeRef tip = {});
    /// A move needn't end with this: the child lets go after each one anyway.
    void LetGo();
    /// Grabs, carries and lets go.
    bool Drag(NodeRef node, NodeRef target);
    /// Takes two of the things at once, one in each hand, and carries each to its target. False, with nothing done, if
    /// no two can be reached.
    bool DragTwo(std::vector<NodeRef> things, const std::function<NodeRef(NodeRef)>& targetOf);
    /// The same with the panel's items, and one target for both.
    bool DragTwoFromPanel(NodeRef target);

    /// For gestures that the moves above don't cover.
    Hand& Fingers() { return m_Hand; }
    engine::Vec2 AnyPoint();

private:
    void Reach(engine::Vec2 point);
    bool ScrollIntoView(const game::PanelObject& item);
    void Steer(const std::function<engine::Vec2()>& target, const Condition& isDone, NodeRef tip);
    void MaybeSlip();

    Hand& m_Hand;
    engine::Generator m_Dice;
    bool m_IsClumsy;
    std::function<void(const std::string&)> m_OnNewStep;
    std::string m_Step;
    NodeRef m_Held;
    engine::Vec2 m_LastPoint;
    std::optional<int> m_FramesToSlip;
};

}  // namespace playtest
