#pragma once

#include "engine/ui/layout_alignment.h"
#include "zrq/basement/agent_object.h"

namespace engine {
class Text;
}

namespace zrq {

/// One line of text on the service canvas, which takes no touches. Without the template "ServiceMessage" it shows
/// nothing.
class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    /// For `duration` seconds of game time; for 0, until it is hidden.
    static ServiceMessage& Show(const std::string& message, float duration = 0);
    static void Hide(float delay = 0);

    ServiceMessage& SetMessage(const std::string& text);
    /// Puts it at that corner, edge or the middle of the screen.
    ServiceMessage& SetPosition(engine::LayoutAlignment anchor);
    ServiceMessage& SetAlligment(engine::LayoutAlignment anchor);

private:
    Routine HideAfter(float delay);

    Ref<engine::Text> message;
    bool is_empty_prefab = false;

    BOOST_DESCRIBE_CLASS(ServiceMessage, (Component), (), (), (message))
};

}  // namespace zrq
