/*
 * Keeps a list of overlays sorted by order and tells each one when it has to appear or vanish.
 * Adding, removing and the advertisement event change the list or the global switch, and `Refresh`
 * then calls the views whose last told state no longer fits. Those calls may lead back into the
 * manager, so the state is updated before each call and the list is searched anew after it.
 * `ViewNode` holds just an id and looks its entry up on each use. `OrderedSceneObject` links this
 * to a scene node's own activation.
 */
#include "zrq/core/ordered_views.h"

#include <fmt/format.h>

#include <limits>
#include <list>

#include "engine/system/log.h"
#include "zrq/basement/ads_interop.h"

namespace zrq {

using namespace engine;

namespace {

using View = InterfaceRef<IOrderedView>;

struct Entry {
    int order;
    View weakVal;
    bool visible = false;  ///< What the view was last told.
    std::uint64_t id = 0;  ///< What `OrderedViewsManager::ViewNode` knows it by.
};

/// A view may add and remove views whenever it is called, so no position in the list is kept across a call.
struct Views {
    // Runs when the shared state is first asked for. From then on the advertisement event drives
    // the global switch, whose starting value is read below.
    Views() { AdsInterop::OnFullscreenAdVisibilityChanged() += &OrderedViewsManager::OnFullscreenAdVisibilityChanged; }

    // The list must not be empty.
    const Entry& topNode() const { return nodes.front(); }

    auto Find(const View& view) { return std::ranges::find(nodes, view, &Entry::weakVal); }

    void Delete(const View& view) {
        nodes.remove_if([&](const Entry& node) { return node.weakVal == view; });
    }

    void DeleteLost() { nodes.remove_if(IsLost); }

    // Logs as it tests. As the condition of `remove_if` it sees a lost entry once, so the warning
    // comes once for each.
    static bool IsLost(const Entry& node) {
        if (!node.weakVal) {
            Log::Warning(
                fmt::format("Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` "
                            "was called.\nPlease check if you forgot to call `this.RemoveView()` in the view's life "
                            "cycle.",
                            node.order));
        }
        return !node.weakVal;
    }

    /// A view that throws is unregistered.
    void TryVisibilityChange(Entry& node, bool visible) {
        // Set before the call, so a `Refresh` started from inside the view finds this entry
        // already right and doesn't call it again.
        node.visible = visible;
        // A copy, because the view may unregister itself during the call and destroy `node`, which
        // must not be touched afterwards.
        const View view = node.weakVal;
        if (!Utils::Try("Ordered View", [&] { view.Get()->OnVisibilityChanged(visible); })) {
            Delete(view);
        }
    }

    /// Tells the views, from the top down, whose visibility is no longer right.
    void Refresh() {
        const auto isWrong = [this](const Entry& node) {
            // With the orders 5, 5 and 3, both fives should be visible and the three hidden. While
            // the global switch is off, all should be hidden.
            return node.visible != (global_visible && node.order == topNode().order);
        };
        while (true) {
            DeleteLost();
            // Starts again from the top each time, since the last call may have changed the list.
            // When a 7 is added over a visible 5, the 7 is shown first and the 5 is hidden in the
            // next round.
            const auto node = std::ranges::find_if(nodes, isWrong);
            if (node == nodes.end()) {
                return;
            }
            TryVisibilityChange(*node, !node->visible);
        }
    }

    bool global_visible = !AdsInterop::isFullscreenAdVisible();
    std::list<Entry> nodes;  ///< From the highest order down; among equals, the newest first.
    std::uint64_t lastId = 0;

    /// Null when it has left the list.
    const Entry* FindId(std::uint64_t id) const {
        // Ids are counted from 1 and not used twice, so an old id can't find a later view, and 0
        // finds none.
        const auto entry = std::ranges::find(nodes, id, &Entry::id);
        return id == 0 || entry == nodes.end() ? nullptr : &*entry;
    }

    /// The id of the neighbour `step` places further down (-1 is up), or 0.
    std::uint64_t Neighbour(std::uint64_t id, int step) const {
        auto entry = std::ranges::find(nodes, id, &Entry::id);
        // Stepping up from the first entry would leave the list, so it is ruled out before
        // `advance`. Stepping down from the lowest reaches `end()`, which gives 0 below.
        if (id == 0 || entry == nodes.end() || (step < 0 && entry == nodes.begin())) {
            return 0;
        }
        std::advance(entry, step);
        return entry == nodes.end() ? 0 : entry->id;
    }
};

}  // namespace

void OrderedViewsManager::AddView(View view, int order) {
    if (!view) {
        Log::Error("Ordered Views: You trying add is NULL");
        return;
    }
    auto& views = RunState<Views>();
    auto& nodes = views.nodes;
    // Clears out destroyed views first, so that the top entry read below belongs to a view that
    // still exists.
    views.DeleteLost();
    if (const auto held = views.Find(view); held != nodes.end()) {
        // With order 0 a view stays where it is if it already shares the highest order; otherwise
        // it has to hold the requested order exactly.
        const bool stays = held->order == (order == 0 ? views.topNode().order : order);
        if (!stays) {
            nodes.erase(held);
        }
        // Settles the remaining views before the view comes back. If A has 5 and B has 3, moving A
        // to 2 takes A out and shows B, and then A is added below B and told to hide. `held` is
        // invalid after the erase.
        views.Refresh();
        if (!stays) {
            AddView(view, order);
        }
        return;
    }

    const int effective = order == 0 ? GetNextOrder() : order;
    // Stops at the first equal or lower order, which puts the new view ahead of its equals. If
    // none is found, it goes to the end.
    const auto below = std::ranges::find_if(nodes, [&](const Entry& node) { return node.order <= effective; });
    // Worked out before the insertion, which would change `begin()`. It is also true for an empty
    // list and for a view that equals the top order.
    const bool isTop = below == nodes.begin();
    Entry& added = *nodes.insert(below, {effective, view, false, ++views.lastId});
    if (!isTop) {
        Log::Info(fmt::format(
            "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
            effective, views.topNode().order, TypeName(typeid(*views.topNode().weakVal.Get()))));
        // A new entry starts as hidden, so `Refresh` would see nothing to correct. The view itself
        // may be active, so it is told to hide here.
        views.TryVisibilityChange(added, false);
    }
    views.Refresh();
}

void OrderedViewsManager::RemoveView(View view) {
    if (view == View()) {
        Log::Error("Ordered Views: You trying remove is NULL view");
        return;
    }
    auto& views = RunState<Views>();
    views.Delete(view);
    // If the last view of the highest order has gone, this shows those of the next order.
    views.Refresh();
}

void OrderedViewsManager::SetVisibility(bool visible) {
    auto& views = RunState<Views>();
    // Setting the value it already has calls no view.
    if (std::exchange(views.global_visible, visible) != visible) {
        views.Refresh();
    }
}

bool OrderedViewsManager::IsVisibilityAny() {
    const auto& views = RunState<Views>();
    return views.global_visible && !views.nodes.empty();
}

int OrderedViewsManager::GetNextOrder() {
    const auto& views = RunState<Views>();
    // A top order of 7 gives 8. At the largest `int` the result stays there instead of
    // overflowing, and the new view then shares the top order.
    return views.nodes.empty() ? 1 : std::min(views.topNode().order, std::numeric_limits<int>::max() - 1) + 1;
}

OrderedViewsManager::ViewNode OrderedViewsManager::last() {
    const auto& nodes = RunState<Views>().nodes;
    return ViewNode(nodes.empty() ? 0 : nodes.front().id);
}

OrderedViewsManager::ViewNode OrderedViewsManager::first() {
    const auto& nodes = RunState<Views>().nodes;
    return ViewNode(nodes.empty() ? 0 : nodes.back().id);
}

OrderedViewsManager::ViewNode::operator bool() const {
    return RunState<Views>().FindId(m_Id) != nullptr;
}

int OrderedViewsManager::ViewNode::order() const {
    const Entry* entry = RunState<Views>().FindId(m_Id);
    return entry ? entry->order : 0;
}

bool OrderedViewsManager::ViewNode::visible() const {
    const Entry* entry = RunState<Views>().FindId(m_Id);
    return entry && entry->visible;
}

View OrderedViewsManager::ViewNode::value() const {
    const Entry* entry = RunState<Views>().FindId(m_Id);
    return entry ? entry->weakVal : View();
}

OrderedViewsManager::ViewNode OrderedViewsManager::ViewNode::up() const {
    // The list runs downwards, so the node above is one place nearer the front.
    return ViewNode(RunState<Views>().Neighbour(m_Id, -1));
}

OrderedViewsManager::ViewNode OrderedViewsManager::ViewNode::down() const {
    return ViewNode(RunState<Views>().Neighbour(m_Id, 1));
}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    // Switching the node sets off `OnEnable` or `OnDisable`. Without the flag, hiding would
    // unregister the view, and it would not come back when the one above it goes.
    ignoreNext = true;
    GetNode().SetActive(visible);
    // Cleared before the callbacks run, so a change of activity that they cause counts as an
    // outside one.
    ignoreNext = false;
    for (const MethodCall& call : visible ? OnShown : OnHide) {
        call();
    }
}

void OrderedSceneObject::OnEnable() {
    if (!ignoreNext) {
        OrderedViewsManager::AddView(this);
    }
}

void OrderedSceneObject::OnDisable() {
    if (!ignoreNext) {
        OrderedViewsManager::RemoveView(this);
    }
}

void OrderedSceneObject::OnDestroy() {
    // A view that the manager has hidden is still registered, so it has to be taken off the list
    // here. If `OnDisable` has already done so, this call finds nothing to remove.
    OrderedViewsManager::RemoveView(this);
}

}  // namespace zrq
