/*
 * Queues scene loads and unloads and carries them out in order when `RunRequests` is called. A
 * load first builds its node tree, then `Activate` hangs it among the roots, wakes it and raises
 * the events. All state sits in one `State` per run, where `Roots` owns the trees and `Loaded`
 * describes the scenes among them. The first root belongs to no scene: it holds the nodes that
 * survive loads, and other functions here rely on its place at the front.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <deque>

#include "engine/assets/asset_files.h"
#include "engine/assets/documents.h"
#include "engine/assets/node_loader.h"
#include "engine/engine.h"
#include "engine/scene/life_cycle.h"
#include "engine/system/log.h"
#include "engine/system/run_state.h"
#include "engine/timing/time.h"

namespace engine {

struct SceneManager::Request {
    std::shared_ptr<SceneOperation> Operation = std::make_shared<SceneOperation>();
    std::string Name;  ///< Empty for an unload.
    LoadMode Mode = LoadMode::Single;
    bool IsAsync = false;
    // Holds the finished tree from the call that builds it until the one that activates it.
    std::unique_ptr<Node> Built;
    Scene ToUnload;
};

struct SceneManager::State {
    State() {
        Node& kept = *Roots.emplace_back(std::make_unique<Node>("Kept across loads"));
        kept.m_IsSceneRoot = kept.m_IsActive = true;

        const std::string& boot = Engine::Settings().BootScene;
        for (const std::string& file : AssetFiles::List("scenes")) {
            if (file.ends_with(".yaml")) {
                BuildScenes.push_back(file.substr(0, file.rfind('.')));
            }
        }
        // Puts the boot scene at build index 0 and leaves the others in their order.
        std::ranges::stable_partition(BuildScenes, [&](const std::string& name) { return name == boot; });
    }

    std::vector<std::string> BuildScenes;
    std::vector<std::unique_ptr<Node>> Roots;
    std::vector<Scene> Loaded;
    Scene Active;
    // `Advance` holds a reference to the front request while waking scenes may add more. Adding to
    // the end of a deque leaves such references valid, which a vector wouldn't.
    std::deque<Request> Requests;
    Event<const Scene&, LoadMode> SceneLoaded;
    Event<const Scene&> SceneUnloaded;
    Event<const Scene&, const Scene&> ActiveSceneChanged;
};

namespace {

constexpr float ReadyProgress = 0.9f;

// Gives -1 for a name outside the build list, which `CanLoad` takes as a refusal and `AddScene`
// stores as it is.
int BuildIndexOf(const std::string& name) {
    const auto& names = SceneManager::BuildScenes();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void DestroyChildren(Node& root) {
    // Everything is switched off first, so that no `OnDisable` finds its neighbours gone.
    root.SetActive(false);
    // Child 0 is looked up afresh each time, so children added during the destruction go too.
    while (root.ChildCount() > 0) {
        LifeCycle::DestroyNow(root.Child(0));
    }
}

}  // namespace

bool SceneManager::CanLoad(const std::string& name) {
    return BuildIndexOf(name) >= 0;
}

const std::vector<std::string>& SceneManager::BuildScenes() {
    return RunState<State>().BuildScenes;
}

void SceneManager::Load(const std::string& name, LoadMode mode) {
    Enqueue(name, mode, false);
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(const std::string& name, LoadMode mode) {
    return Enqueue(name, mode, true);
}

// Returns null for an unknown scene, so callers of `LoadAsync` must check the result.
std::shared_ptr<SceneOperation> SceneManager::Enqueue(const std::string& name, LoadMode mode, bool isAsync) {
    if (!CanLoad(name)) {
        Log::Error("Scene '" + name + "' can't be loaded: there is no such scene.");
        return nullptr;
    }
    return RunState<State>().Requests.emplace_back(Request{.Name = name, .Mode = mode, .IsAsync = isAsync}).Operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(const Scene& scene) {
    // The name stays empty, which is how `Advance` tells an unload from a load.
    return RunState<State>().Requests.emplace_back(Request{.ToUnload = scene}).Operation;
}

// Works at once, without the queue. It neither makes the scene active nor raises `SceneLoaded`.
Scene SceneManager::CreateEmpty(const std::string& name) {
    Scene scene = AddScene(name, std::make_unique<Node>(name));
    LifeCycle::Refresh(*scene.Root);
    return scene;
}

Scene SceneManager::Active() {
    return RunState<State>().Active;
}

void SceneManager::SetActive(const Scene& scene) {
    auto& state = RunState<State>();
    if (scene.IsLoaded() && scene.Root != state.Active.Root) {
        // The new scene is in place before the event, so handlers that ask for the active scene
        // get the new one.
        const Scene previous = std::exchange(state.Active, scene);
        state.ActiveSceneChanged(previous, Active());
    }
}

std::vector<Scene> SceneManager::Loaded() {
    return RunState<State>().Loaded;
}

Scene SceneManager::Find(const std::string& name) {
    const auto& loaded = RunState<State>().Loaded;
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? Scene{} : *found;
}

Event<const Scene&, LoadMode>& SceneManager::SceneLoaded() {
    return RunState<State>().SceneLoaded;
}

Event<const Scene&>& SceneManager::SceneUnloaded() {
    return RunState<State>().SceneUnloaded;
}

Event<const Scene&, const Scene&>& SceneManager::ActiveSceneChanged() {
    return RunState<State>().ActiveSceneChanged;
}

Node& SceneManager::ActiveRoot() {
    auto& state = RunState<State>();
    // With no active scene loaded, new top-level nodes go under the kept root.
    return state.Active.IsLoaded() ? *state.Active.Root : *state.Roots.front();
}

const std::vector<std::unique_ptr<Node>>& SceneManager::Roots() {
    return RunState<State>().Roots;
}

void SceneManager::RunRequests() {
    auto& requests = RunState<State>().Requests;
    // What these scenes ask for while they wake waits for the next frame.
    for (auto count = requests.size(); count > 0 && Advance(requests.front()); --count) {
        // The operation is held here because popping destroys the request. The request leaves the
        // queue before `Completed` runs, so handlers see a queue without it.
        const auto operation = requests.front().Operation;
        requests.pop_front();
        operation->Progress = 1;
        operation->IsDone = true;
        operation->Completed();
    }
}

bool SceneManager::Advance(Request& request) {
    if (request.Name.empty()) {
        Unload(request.ToUnload);
        // If the active scene was the one unloaded, the earliest of those still loaded takes its
        // place.
        if (const auto loaded = Loaded(); !Active().IsLoaded() && !loaded.empty()) {
            SetActive(loaded.front());
        }
        return true;
    }
    if (!request.Built) {
        Guarded(nullptr, [&] { request.Built = LoadNodes(Documents::OfScene(request.Name), request.Name); });
        // A request whose tree couldn't be built still counts as finished, so it doesn't hold up
        // those behind it.
        if (!request.Built) {
            return true;
        }
        request.Operation->Progress = ReadyProgress;
        // An asynchronous load stops here once, so its caller can see the progress before a later
        // call activates the scene.
        if (request.IsAsync) {
            return false;
        }
    }
    // Until activation is allowed the request stays at the front, and everything queued after it
    // waits.
    if (!request.Operation->AllowSceneActivation) {
        return false;
    }
    Activate(request.Name, std::move(request.Built), request.Mode);
    return true;
}

void SceneManager::Activate(const std::string& name, std::unique_ptr<Node> root, LoadMode mode) {
    auto& state = RunState<State>();
    const Scene previous = state.Active;
    if (mode == LoadMode::Single) {
        // `Loaded()` returns a copy, so `Unload` may erase from the real list during the loop.
        for (const Scene& old : Loaded()) {
            Unload(old);
        }
        LifeCycle::EndFrame();  // Frees the old scene, so that its assets count as unused.
    }
    const Scene scene = AddScene(name, std::move(root));
    // True after a single load, whose unloading left no active scene. An additive load becomes
    // active only if no active scene is loaded.
    const bool becomesActive = !state.Active.IsLoaded();
    if (becomesActive) {
        // Must come before the refresh, so that nodes created without a parent while the scene
        // wakes land in it and not under the kept root.
        state.Active = scene;
    }
    LifeCycle::Refresh(*scene.Root);
    if (becomesActive) {
        state.ActiveSceneChanged(previous, scene);
    }
    state.SceneLoaded(scene, mode);
}

Scene SceneManager::AddScene(const std::string& name, std::unique_ptr<Node> root) {
    auto& state = RunState<State>();
    root->m_IsSceneRoot = true;
    state.Loaded.push_back({name, BuildIndexOf(name), root.get(), Time::Now()});
    state.Roots.push_back(std::move(root));
    // A copy, since a reference into `Loaded` would break when the vector grows.
    return state.Loaded.back();
}

// Takes its own copy, so the name is still there for `SceneUnloaded` after the list entry is gone.
// By then `Root` reads as empty.
void SceneManager::Unload(Scene scene) {
    if (!scene.IsLoaded()) {
        return;
    }
    auto& state = RunState<State>();
    DestroyChildren(*scene.Root);
    // Must come before the root is freed: afterwards `scene.Root` would be empty and no longer
    // pick out this scene.
    std::erase_if(state.Loaded, [&](const Scene& loaded) { return loaded.Root == scene.Root; });
    state.Roots.erase(std::ranges::find(state.Roots, scene.Root.Get(), &std::unique_ptr<Node>::get));
    state.SceneUnloaded(scene);
}

void SceneManager::DestroyEverything() {
    auto& state = RunState<State>();
    for (const Scene& scene : Loaded()) {
        Unload(scene);
    }
    // Kept nodes go after the scenes; their root itself stays.
    DestroyChildren(*state.Roots.front());
    // Cleared last, so requests made during the destruction are dropped as well.
    state.Requests.clear();
    LifeCycle::EndFrame();
}

void KeepAcrossLoads(Node& node) {
    node.SetParent(*SceneManager::Roots().front());
}

}  // namespace engine
