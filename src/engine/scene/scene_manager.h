#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Names a scene that is or was loaded.
struct Scene {
    std::string Name;
    int BuildIndex = -1;  ///< 0 for the boot scene; -1 for one that was made empty.
    Ref<Node> Root;       ///< Its children are the scene's top-level nodes. Empty once the scene is unloaded.
    double LoadTime = 0;  ///< In game time.

    bool IsLoaded() const { return static_cast<bool>(Root); }
};

enum class LoadMode { Single, Additive };

/// A load or unload under way.
struct SceneOperation {
    /// While this is false a load waits at a progress of 0.9, and so does every operation asked for after it.
    bool AllowSceneActivation = true;
    float Progress = 0;
    bool IsDone = false;
    Event<> Completed;
};

/// Loads the files under "scenes/". Scenes change only at the start of a frame.
class SceneManager {
public:
    static bool CanLoad(const std::string& name);
    /// In the order of their build indices.
    static const std::vector<std::string>& BuildScenes();

    /// The scene is there at the start of the next frame. An unknown name is logged.
    static void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Reads the scene in the next frame and activates it in the one after. Null, and logged, for an unknown name.
    static std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneOperation> UnloadAsync(const Scene& scene);
    static Scene CreateEmpty(const std::string& name);

    static Scene Active();
    static void SetActive(const Scene& scene);
    static std::vector<Scene> Loaded();
    /// The loaded scene of that name, or one that isn't loaded.
    static Scene Find(const std::string& name);

    /// After the scene has woken and been enabled, before any of it starts.
    static Event<const Scene&, LoadMode>& SceneLoaded();
    static Event<const Scene&>& SceneUnloaded();
    /// With the old and the new scene, just before `SceneLoaded`.
    static Event<const Scene&, const Scene&>& ActiveSceneChanged();

    /// The parent of new top-level nodes.
    static Node& ActiveRoot();
    /// One for the nodes kept across loads, then one for each loaded scene.
    static const std::vector<std::unique_ptr<Node>>& Roots();

    /// Visits every active node in tree order. The visitor must not change the tree.
    template <class Visitor>
    static void WalkActive(Visitor&& visit) {
        for (const auto& root : Roots()) {
            for (int i = 0; i < root->ChildCount(); ++i) {
                if (root->Child(i).IsActiveInHierarchy()) {
                    root->Child(i).Walk(false, visit);
                }
            }
        }
    }

private:
    friend class Engine;
    struct Request;
    struct State;

    static std::shared_ptr<SceneOperation> Enqueue(const std::string& name, LoadMode mode, bool isAsync);
    static void RunRequests();
    static bool Advance(Request& request);
    static void Activate(const std::string& name, std::unique_ptr<Node> root, LoadMode mode);
    static Scene AddScene(const std::string& name, std::unique_ptr<Node> root);
    static void Unload(Scene scene);
    static void DestroyEverything();
};

/// The first `T` on an active node of any scene.
template <class T>
Ref<T> FindObjectOfType() {
    T* found = nullptr;
    SceneManager::WalkActive([&](const Node& node) { found = found ? found : node.FindComponent<T>(); });
    return found;
}

/// Every `T` on an active node of any scene, in tree order.
template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    std::vector<Ref<T>> found;
    SceneManager::WalkActive([&](const Node& node) {
        for (const auto& component : node.GetComponents<T>()) {
            found.push_back(component);
        }
    });
    return found;
}

}  // namespace engine
