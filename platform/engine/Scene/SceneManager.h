#pragma once
// Scenes registered by name with a builder, loaded by build index (registration order) or
// name. Loading never blocks: LoadScene queues the request; at the end of the current frame
// (or at the start of the next Step when asked between frames) the active scene's objects are
// destroyed (kept objects stay), the new scene becomes active and its builder runs (objects
// get Awake/OnEnable there). Completion is reported at the start of the following frame,
// after input and before Start: `sceneLoaded()` is raised, the operation reads done, and after
// the first load of the run the after-first-scene hooks run once.
// Before any load there is an empty active scene named "Untitled" (build index -1).
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Scene.h"
#include "platform/engine/Scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneLoadOperation {
public:
    SceneLoadOperation() = default;
    bool isDone() const { return state_ && state_->done; }
    // False when the scene was unknown (then isDone is true at once).
    bool succeeded() const { return state_ && state_->ok; }
    float progress() const { return isDone() ? 1.0f : 0.0f; }

private:
    friend class SceneManager;
    struct State {
        bool done = false;
        bool ok = false;
    };
    std::shared_ptr<State> state_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Returns the build index. A second registration under a name replaces its builder.
    static int RegisterScene(std::string name, Builder build);
    // A scene built from its template file content/scenes/<name>.json (read when it loads).
    static int RegisterTemplateScene(std::string name);
    static int sceneCountInBuildSettings();
    static std::string GetSceneName(int buildIndex);  // empty when unknown

    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static SceneLoadOperation LoadSceneAsync(int buildIndex);
    static SceneLoadOperation LoadSceneAsync(std::string_view name);

    static Scene& GetActiveScene();
    // The area that DontDestroyOnLoad moves objects into.
    static Scene& keptScene();
    // Active scene, then the kept-objects area.
    static std::vector<Scene*> loadedScenes();

    static Event<Scene&>& sceneLoaded();
    static void AddBeforeFirstSceneLoadHook(std::function<void()> hook);
    static void AddAfterFirstSceneLoadHook(std::function<void()> hook);

private:
    friend class Engine;
    static SceneLoadOperation Request(int buildIndex);
    static void ProcessPendingLoad();    // destroys the old scene, builds the new one
    static void ReportLoadedScenes();    // raises sceneLoaded for last frame's loads
    static void Reset();
};

// Components of type T over all loaded scenes, in scene and hierarchy order. Objects not
// active in the hierarchy are skipped unless includeInactive.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : SceneManager::loadedScenes()) {
        for (SceneObject* root : scene->rootObjects()) {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SceneManager::loadedScenes()) {
        for (SceneObject* root : scene->rootObjects()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
