/*
 * Runs the application as one object: the constructor boots it, Step plays a frame in a set order
 * of phases, and the destructor quits it. The settings and the type registry live in the run
 * state, which is begun before either is touched and ended last. Boot fills the registry, runs the
 * early start routines, brings in the first scene and then runs the later routines.
 */
#include "engine/engine.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/module.h"
#include "engine/assets/registry.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/module.h"
#include "engine/collision/module.h"
#include "engine/collision/triggers.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/system/run_state.h"
#include "engine/system/web_request.h"
#include "engine/timing/time.h"
#include "engine/timing/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

void RegisterEngine(Registry& registry) {
    RegisterGraphics(registry);
    RegisterAnimation(registry);
    RegisterAudio(registry);
    RegisterCollision(registry);
    RegisterUi(registry);
    RegisterText(registry);
}

}  // namespace

Engine::Engine(EngineSettings settings) {
    detail::BeginRunState();
    try {
        Settings() = std::move(settings);
        Boot();
    } catch (...) {
        // A destructor doesn't run for an object whose constructor threw, so a failed boot has to
        // end the run state here.
        detail::EndRunState();
        throw;
    }
}

Engine::~Engine() {
    Shutdown();
    detail::EndRunState();
}

void Engine::Boot() {
    const EngineSettings& settings = Settings();
    // Ids start over, so a second run in the same process numbers its objects from the same point
    // as the first.
    Object::s_LastId = 0;
    Log::MessageReceived() += settings.OnLog;
    Random::Seed(settings.Seed);

    auto& registry = RunState<Registry>();
    RegisterEngine(registry);
    if (settings.Register) {
        settings.Register(registry);
    }

    registry.RunStartRoutines(StartPhase::BeforeFirstScene);
    if (settings.BootScene.empty()) {
        SceneManager::SetActive(SceneManager::CreateEmpty("Empty"));
    } else {
        SceneManager::Load(settings.BootScene);
        // Carries out the load now rather than in the first Step, so that the routines for
        // AfterFirstScene come after it.
        SceneManager::RunRequests();
    }
    registry.RunStartRoutines(StartPhase::AfterFirstScene);
}

void Engine::Step(float seconds) {
    Time::Advance(seconds);
    SceneManager::RunRequests();
    LifeCycle::StartPending();
    WebRequest::Step();
    Input::Deliver();

    while (Time::TakeFixedStep()) {
        LifeCycle::CallAll(&Component::FixedUpdate);
        Routines::Resume(Routines::Phase::FixedStep);
    }

    // Repeated before Update and again before LateUpdate, so that components added by earlier
    // phases of the frame needn't wait for the next one.
    LifeCycle::StartPending();
    LifeCycle::CallAll(&Component::Update);
    Routines::Resume(Routines::Phase::AfterUpdate);
    Tween::StepAll();
    ClipPlayer::StepAll();

    LifeCycle::StartPending();
    LifeCycle::CallAll(&Component::LateUpdate);
    Canvases::ForceUpdate();

    Triggers::Step();
    Audio::Step();
    Graphics::RunCameras();
    Routines::Resume(Routines::Phase::EndOfFrame);
    LifeCycle::EndFrame();
}

void Engine::Shutdown() {
    for (const auto& component : LifeCycle::Running()) {
        if (component) {
            Guarded(component.Get(), [&] { component->OnApplicationQuit(); });
        }
    }
    Application::Quitting()();
    // Comes after the quit handlers, which can then still use the scene. Preferences are saved
    // after it, so that values written while objects are destroyed are kept too.
    SceneManager::DestroyEverything();
    Routines::Resume(Routines::Phase::EndOfFrame);  // Frees the routines, which have all been stopped.
    Preferences::Save();
    Resources::UnloadAll();
}

EngineSettings& Engine::Settings() {
    return RunState<EngineSettings>();
}

const Registry& Engine::Types() {
    return RunState<Registry>();
}

}  // namespace engine
