/*
 * Registers the framework's basic component types and one start routine with the engine's
 * registry.
 */
#include "zrq/logic/register_base.h"

#include "engine/assets/registry.h"
#include "zrq/basement/application_event_agent.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/core/key_listener.h"
#include "zrq/core/ordered_views.h"
#include "zrq/core/scenes/scene_loader_base.h"
#include "zrq/core/utility/editor_support.h"
#include "zrq/logic/settings_linker.h"

namespace zrq {

void RegisterBase(engine::Registry& registry) {
    registry.Add<ApplicationEventAgent, KeyListener, NextFrameCall, MainThreadDispatcher, CoroutineHandler,
                 CoroutineHandler::ForThisScene, DestroyWithDelay, OrderedSceneObject, ObsoletedPrefabComponent>();
    // The types nested in `Linker` are added apart from the agents above.
    registry.Add<Linker::ProjectSettingsContainer, Linker::EditorZRQSettingsData, Linker::ServiceFade>();
    // Passed as a function pointer: the scene loader is not initialized here, but in the phase
    // after the first scene.
    registry.AddStartRoutine(engine::StartPhase::AfterFirstScene, &SceneLoaderBase::Initialize);
}

}  // namespace zrq
