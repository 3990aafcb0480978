/*
 * Passes a component's requests on to its node, the life cycle and the routines.
 */
#include "engine/scene/component.h"

#include "engine/scene/life_cycle.h"
#include "engine/scene/node.h"

namespace engine {

const std::string& Component::GetName() const {
    return m_Node->GetName();
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    // Before waking, only the flag is stored. `Copier` relies on this: it sets the flag before it
    // attaches the component to a node.
    if (m_IsAwake) {
        LifeCycle::Refresh(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    m_HostsRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares components that host no routines the call.
    if (std::exchange(m_HostsRoutines, false)) {
        Routines::StopAll(*this);
    }
}

Component* Component::FindSibling(bool (*matches)(Component&)) const {
    for (const auto& component : m_Node->Components()) {
        if (matches(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace engine
