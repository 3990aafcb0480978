/*
 * Turns moves such as a tap, a drag or a rub into finger positions, frame by frame, through the
 * `Hand`. `Grab` sets what is held and may set a countdown to a slip; `CarryTo` and `Rub` both go
 * through `Steer`, which moves the finger and runs that countdown; `LetGo` clears both. A slip may
 * throw `Distracted` in the midst of a carry with the thing still marked as held, so whoever
 * catches it must call `LetGo`. Choices come from seeded dice, so their order of use is part of
 * what makes a run repeatable.
 */
#include "playtest/child/child.h"

#include <array>

#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/panel_object.h"
#include "game/core/panel/scrollable_pannel.h"
#include "playtest/session.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float SlipChance = 0.3f;
// Three seconds, after which a carry ends even if the target wasn't reached.
constexpr int LongestCarry = 3 * Session::FramesPerSecond;
/// Layout units between the rows of a rub, and how far an item is pulled to leave the panel.
constexpr float RubRowHeight = 45;
constexpr float PullDistance = 140;

std::optional<Vec2> ReachPoint(Ref<Node> node) {
    return node && node->IsActiveInHierarchy() ? Pointers::ReachPoint(*node) : std::nullopt;
}

}  // namespace

// The inverted seed gives these dice another sequence than a generator that starts from `seed`
// itself.
Child::Child(Hand& hand, std::uint64_t seed, bool isClumsy, std::function<void(const std::string&)> onNewStep)
    : m_Hand(hand), m_Dice(~seed), m_IsClumsy(isClumsy), m_OnNewStep(std::move(onNewStep)) {}

void Child::At(const std::string& step) {
    // Repeating the present step does nothing, so a player may name it as often as it likes.
    if (std::exchange(m_Step, step) != step) {
        m_OnNewStep(step);
    }
}

bool Child::WaitUntil(const Condition& condition, float limitSeconds) {
    // The condition is asked before each frame and once more at the end, so success on the very
    // last frame still counts. A limit of 0 only tests it.
    for (long frames = std::lround(limitSeconds * Session::FramesPerSecond); frames > 0 && !condition(); --frames) {
        m_Hand.NextFrame();
    }
    return condition();
}

bool Child::CanReach(NodeRef node) {
    return ReachPoint(node).has_value();
}

bool Child::Tap(NodeRef node) {
    if (const auto item = node ? node->GetComponent<game::PanelObject>() : nullptr; item && item->Pannel) {
        ScrollIntoView(*item);
    }
    if (const auto seen = ReachPoint(node)) {
        Reach(*seen);
    }
    // It may have moved while the hand was on its way.
    const auto point = ReachPoint(node);
    if (point) {
        m_Hand.Tap(*point);
        // The second tap lands on the same point without looking again, even if the first one
        // moved the node.
        if (m_IsClumsy && Chance(0.15f)) {
            m_Hand.Tap(*point);
        }
    }
    return point.has_value();
}

bool Child::Grab(NodeRef node) {
    const auto item = node ? node->GetComponent<game::PanelObject>() : nullptr;
    // An item already pulled out has another parent. It is then picked up like any other thing,
    // without scrolling.
    const bool isInPanel = item && item->Pannel && item->ScrollPlace == node->Parent();
    if (isInPanel && !ScrollIntoView(*item)) {
        return false;
    }
    if (const auto seen = ReachPoint(node)) {
        Reach(*seen);
    }
    const auto point = ReachPoint(node);
    if (!point) {
        return false;
    }
    m_Held = node;
    // The range excludes 45. Only frames spent in `Steer` are counted: 0 and 1 both slip on the
    // first of them, 44 on the 44th.
    m_FramesToSlip = m_IsClumsy && Chance(SlipChance) ? std::optional(m_Dice.Range(0, 45)) : std::nullopt;
    m_Hand.Down(*point);
    Wait(0.1f);
    // The small offset keeps `normalize` from dividing by zero when the point is the exact middle
    // of the screen.
    const Vec2 inwards = glm::normalize(ScreenSize() * 0.5f - *point + Vec2(0.01f));
    // Goes past the threshold, so that the press becomes a drag: a threshold of 20 gives 32
    // pixels.
    const float nudge = Pointers::DragThreshold() * 1.5f + 2;
    m_Hand.SlideTo(*point + (isInPanel ? Vec2(-Pixels(PullDistance), 0) : inwards * nudge));
    return true;
}

Ref<game::PanelObject> Child::GrabFromPanel() {
    const auto panel = game::PanelController::GetPanel();
    if (!panel) {
        return {};
    }
    // A copy, since the filter below must not remove items from the panel itself.
    auto items = panel->PanelObjects;
    std::erase_if(items, [](const auto& item) { return !item || item->Status != game::ObjectStatus::Active; });
    if (items.empty()) {
        return {};
    }
    const auto item = Pick(items);
    return Grab(item->GetNode()) ? item : nullptr;
}

void Child::CarryTo(NodeRef target, const Condition& isDone, NodeRef tip) {
    // The target may vanish on the way. `Steer` asks this before it asks for the point, so an
    // empty reference is never followed.
    const auto isOver = [&] { return !target || (isDone && isDone()); };
    Steer([&] { return ScreenPoint(*target); }, isOver, tip);
}

void Child::CarryTo(Vec2 screenPoint, const Condition& isDone, NodeRef tip) {
    Steer([&] { return screenPoint; }, isDone, tip);
}

// `isDone` must be given here, unlike in `CarryTo`, because it is called without a test.
bool Child::Rub(Rect screenArea, const Condition& isDone, float limitSeconds, NodeRef tip) {
    const int rows = std::max(2, static_cast<int>(screenArea.Height() / Pixels(RubRowHeight)) + 1);
    int framesLeft = static_cast<int>(limitSeconds * Session::FramesPerSecond);
    const auto isOver = [&] { return --framesLeft < 0 || !m_Held || !m_Hand.IsDown() || isDone(); };
    // Two strokes make a row, one to each side, beginning at a random one. With 5 rows, stroke 7
    // goes to the right edge in row 3, at 0.6 to 0.8 of the height.
    for (int stroke = m_Dice.Range(0, 2 * rows); !isOver(); ++stroke) {
        const float height =
            (static_cast<float>(stroke / 2 % rows) + m_Dice.Range(0.f, 1.f)) / static_cast<float>(rows);
        CarryTo(screenArea.Min + screenArea.Size() * Vec2(stroke % 2, height), isOver, tip);
    }
    return isDone();
}

void Child::LetGo() {
    m_Held = nullptr;
    m_FramesToSlip.reset();
    if (m_Hand.IsDown()) {
        // Noted before the fingers lift, as `Reach` works out the next move's duration from it.
        m_LastPoint = m_Hand.Position();
    }
    m_Hand.LiftAll();
}

// True means that the thing was grabbed and let go, not that it arrived.
bool Child::Drag(NodeRef node, NodeRef target) {
    if (!Grab(node)) {
        return false;
    }
    CarryTo(target);
    LetGo();
    return true;
}

// `m_Held` isn't set, so neither `Steer` nor a slip plays a part. Goals are fixed when the fingers
// land, and a target that moves later isn't followed.
bool Child::DragTwo(std::vector<NodeRef> things, const std::function<NodeRef(NodeRef)>& targetOf) {
    std::erase_if(things, [](NodeRef thing) { return !CanReach(thing); });
    if (things.size() < 2) {
        return false;
    }
    std::array<Vec2, 2> goals;
    for (const int finger : {0, 1}) {
        const NodeRef thing = Pick(things);
        std::erase(things, thing);
        goals[finger] = ScreenPoint(*targetOf(thing));
        m_Hand.Down(*ReachPoint(thing), finger);
    }
    Wait(0.1f);
    const float slower = Hand::Speed * m_Dice.Range(0.4f, 1.f);
    for (bool haveArrived = false; !haveArrived; m_Hand.NextFrame()) {
        const bool hasFirstArrived = m_Hand.Approach(goals[0], 0);
        // `Approach` comes before `&&`, so the second finger moves on while the first is still
        // under way.
        haveArrived = m_Hand.Approach(goals[1], 1, slower) && hasFirstArrived;
    }
    LetGo();
    return true;
}

bool Child::DragTwoFromPanel(NodeRef target) {
    const auto panel = game::PanelController::GetPanel();
    return panel && DragTwo(NodesOf(panel->PanelObjects), [&](NodeRef) { return target; });
}

Vec2 Child::AnyPoint() {
    // Drawn in a statement of its own, because the order in which arguments are evaluated isn't
    // fixed, and the same seed must give the same point.
    const float x = m_Dice.Range(0.f, 1.f);
    return ScreenSize() * Vec2(x, m_Dice.Range(0.f, 1.f));
}

void Child::Reach(Vec2 point) {
    // A tenth of a second plus the way at twice the carrying speed. The exchange yields the old
    // point and stores the new one.
    Wait(0.1f + glm::distance(std::exchange(m_LastPoint, point), point) / Pixels(2 * Hand::Speed));
}

bool Child::ScrollIntoView(const game::PanelObject& item) {
    const Ref<Node> node = item.GetNode();
    const auto panel = item.Pannel;
    // At most one tap per item of the panel, so an item that never comes into view can't keep the
    // child here forever.
    for (auto steps = panel->PanelObjects.size(); steps > 0 && node && panel && !CanReach(node); --steps) {
        const bool isAbove = node->Position().y > panel->PanelRect->Position().y;
        if (!Tap((isAbove ? panel->ArrowUp : panel->ArrowDown)->GetNode())) {
            break;
        }
        Wait(0.5f);
    }
    return CanReach(node);
}

void Child::Steer(const std::function<Vec2()>& target, const Condition& isDone, NodeRef tip) {
    // The child watches the thing rather than its finger, since a held thing may float beside the finger.
    for (int frame = 0; frame < LongestCarry && m_Held && m_Hand.IsDown() && !(isDone && isDone()); ++frame) {
        MaybeSlip();
        // Slipping may lift the finger's hold or tap elsewhere, so both conditions are tested
        // again before `m_Held` is used.
        if (!m_Held || (isDone && isDone())) {
            return;
        }
        const auto object = m_Held->GetComponent<game::ObjectBase>();
        if (object && object->FlyBlocker) {
            m_Hand.NextFrame();
            return;  // The game has taken it out of the hand.
        }
        // The finger moves by what the thing lacks, which keeps their offset: finger at 100, thing
        // at 130 and target at 300 send the finger to 270.
        const Vec2 miss = target() - ScreenPoint(tip ? *tip : *m_Held);
        const bool arrives = m_Hand.Approach(m_Hand.Position() + miss);
        m_Hand.NextFrame();
        if (arrives) {
            return;
        }
    }
}

void Child::MaybeSlip() {
    if (!m_FramesToSlip || --*m_FramesToSlip > 0) {
        return;
    }
    // Cleared first, so that a grab slips once at most.
    m_FramesToSlip.reset();
    switch (m_Dice.Range(0, 4)) {
        case 0:  // Lets go early.
            throw Distracted();
        case 1:  // Drops it somewhere else.
            m_Hand.SlideTo(AnyPoint());
            throw Distracted();
        case 2:  // Lets go, and pokes at it as it flies back.
            m_Hand.Up();
            for (int pokes = m_Dice.Range(1, 4); pokes > 0 && m_Held; --pokes) {
                // Read before the frame passes, so the poke lands where the thing was a moment
                // ago.
                const Vec2 point = ScreenPoint(*m_Held);
                m_Hand.NextFrame();
                m_Hand.Tap(point);
            }
            throw Distracted();
        default:  // Another finger comes down meanwhile.
            // Nothing is thrown here, so the carry goes on with the first finger.
            m_Hand.Tap(Chance(0.5f) ? m_Hand.Position() : AnyPoint(), 1);
    }
}

}  // namespace playtest
