/*
 * Holds the part of the agents that needs no template parameter: a guarded destroy and a template
 * lookup that warns.
 */
#include "zrq/basement/agent_object.h"

#include "engine/assets/resources.h"
#include "engine/system/log.h"

namespace zrq {

using namespace engine;

void AgentBase::Destroy(Ref<Object> object, float delay) {
    // Agents are added to the container, so destroying it would take them along. The request is
    // dropped whatever the delay.
    if (ServiceContainer::IsContainer(object)) {
        Log::Error("It is impossible to destroy a service container!");
    } else {
        engine::Destroy(object, delay);
    }
}

std::shared_ptr<Template> AgentBase::LoadTemplate(const std::type_info& type, const std::string& path) {
    auto prefab = Resources::Load<Template>(path);
    if (!prefab) {
        Log::Warning(TypeName(type) + ": there is no template '" + path + "' in the resources.");
    }
    return prefab;
}

}  // namespace zrq
