#pragma once

#include "zrq/basement/agent_object.h"
#include "zrq/basement/safe_event.h"

namespace zrq {

/// Reports the screen's turns between landscape and portrait.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    /// Takes no listener on a screen that can't make that turn.
    static EventAccessor<> OnOrientationChanged();
    /// As last seen.
    static bool IsLandscape();
    /// As it is now.
    static bool CheckLandscapeOrientation();

    void Awake() override;
    void Update() override;

private:
    static void Subscribe(const Action<>& listener);
    static void Unsubscribe(const Action<>& listener);

    bool landscape = false;

    BOOST_DESCRIBE_CLASS(OrientationMonitor, (Component), (), (), ())
};

}  // namespace zrq
