/*
 * Shows one shared line of text, which can hide itself after a delay. When the UI agent is not
 * found, the agent is marked with is_empty_prefab and the methods leave it untouched, so callers
 * can chain them without a check.
 */
#include "zrq/core/service_ui/service_message.h"

#include "engine/ui/text.h"

namespace zrq {

using namespace engine;

ServiceMessage& ServiceMessage::Show(const std::string& message, float duration) {
    if (!CheckUIAgent("ServiceMessage", false)) {
        CheckAgent();
        agent()->is_empty_prefab = true;
    }
    ServiceMessage& line = *agent();
    if (!line.is_empty_prefab) {
        line.GetNode().SetActive(true);
        // Stops the hiding planned for an earlier message: a line shown for 3 s would otherwise
        // take away one that replaced it after 2 s.
        line.SetMessage(message).StopAllRoutines();
        if (duration > 0) {
            Hide(duration);
        }
    }
    return line;
}

void ServiceMessage::Hide(float delay) {
    const auto line = agent();
    if (!line || line->is_empty_prefab || !line->GetNode().IsActiveSelf()) {
        return;
    }
    if (delay > 0) {
        line->StartRoutine(line->HideAfter(delay));
    } else {
        line->GetNode().SetActive(false);
    }
}

Routine ServiceMessage::HideAfter(float delay) {
    co_await Seconds(delay);
    GetNode().SetActive(false);
}

ServiceMessage& ServiceMessage::SetMessage(const std::string& text) {
    if (!is_empty_prefab) {
        message->SetText(text);
    }
    return *this;
}

ServiceMessage& ServiceMessage::SetPosition(LayoutAlignment anchor) {
    if (!is_empty_prefab) {
        const int index = static_cast<int>(anchor);
        // Column and row become a point from 0 to 1, with the rows turned over as y grows upwards:
        // index 5 is column 2, row 1, giving (1, 0.5).
        const Vec2 point = Vec2(index % 3, 2 - index / 3) * 0.5f;
        GetNode().SetPivot(point);
        GetNode().SetAnchors(point, point);
    }
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(LayoutAlignment anchor) {
    if (!is_empty_prefab) {
        message->Alignment = anchor;
    }
    return *this;
}

}  // namespace zrq
