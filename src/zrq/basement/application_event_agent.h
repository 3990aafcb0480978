#pragma once

#include "zrq/basement/agent_object.h"
#include "zrq/basement/safe_event.h"

namespace zrq {

/// The application's pause, focus and quit for code that is no component. It also saves the preferences on quitting.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    static EventAccessor<bool> OnPause();
    static EventAccessor<bool> OnFocus();
    static EventAccessor<> OnQuit();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    BOOST_DESCRIBE_CLASS(ApplicationEventAgent, (Component), (), (), ())
};

}  // namespace zrq
