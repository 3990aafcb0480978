#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/method_call.h"
#include "zrq/basement/interface_ref.h"

namespace zrq {

/// An overlay that `OrderedViewsManager` shows and hides. It must also be an `engine::Object`, as a component is.
class IOrderedView {
public:
    virtual void OnVisibilityChanged(bool visible) = 0;

protected:
    ~IOrderedView() = default;
};

/// Decides which overlays may show: those of the highest order, and none during a full-screen advertisement.
class OrderedViewsManager {
public:
    /// A place in the list, which runs from the highest order down. It reads the list as it is when asked, so it
    /// never dangles: once its view has been unregistered it reads as empty.
    class ViewNode {
    public:
        ViewNode() = default;

        explicit operator bool() const;
        int order() const;
        /// The visibility that the view was last told.
        bool visible() const;
        /// Empty once the view no longer exists.
        InterfaceRef<IOrderedView> value() const;
        /// The node above; empty for the top one.
        ViewNode up() const;
        ViewNode Next() const { return up(); }
        /// The node below; empty for the lowest one.
        ViewNode down() const;
        ViewNode Previous() const { return down(); }

        bool operator==(const InterfaceRef<IOrderedView>& view) const { return *this && value() == view; }

    private:
        friend class OrderedViewsManager;
        explicit ViewNode(std::uint64_t id) : m_Id(id) {}

        std::uint64_t m_Id = 0;  ///< 0 for none.
    };

    /// Registers the view or moves it. The order 0 means above all others.
    static void AddView(InterfaceRef<IOrderedView> view, int order = 0);
    /// The view itself is not called.
    static void RemoveView(InterfaceRef<IOrderedView> view);

    static void SetVisibility(bool visible);
    static void OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }
    static bool IsVisibilityAny();
    /// The order that lies above all present ones.
    static int GetNextOrder();

    /// The top node, or none.
    static ViewNode last();
    /// The lowest node, or none.
    static ViewNode first();
};

/// Makes its node the top view whenever something activates it.
class OrderedSceneObject : public Component, public IOrderedView {
public:
    void OnVisibilityChanged(bool visible) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int order = 0;
    std::vector<engine::MethodCall> OnShown;
    std::vector<engine::MethodCall> OnHide;

private:
    bool ignoreNext = false;  ///< The manager is switching the node, which is no reason to tell it.

    BOOST_DESCRIBE_CLASS(OrderedSceneObject, (Component), (order, OnShown, OnHide), (), ())
};

}  // namespace zrq
