/*
 * Registers scenes by name and index and swaps the active one in two steps. A load request only
 * notes the index; ProcessPendingLoad later destroys the old objects and builds the new scene, and
 * ReportLoadedScenes then marks the operations done and announces the scene. The kept scene stays
 * in place across loads and goes only in Reset. Everything lives in one shared state without a
 * lock.
 */
#include "platform/engine/Scene/SceneManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Lifecycle.h"
#include "platform/engine/Scene/Resources.h"

#include <exception>

namespace engine {
namespace {

struct Registered {
    std::string name;
    SceneManager::Builder build;
};

struct State {
    std::vector<Registered> registered;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> kept;
    Event<Scene&> sceneLoaded;
    std::vector<std::function<void()>> beforeFirst, afterFirst;
    bool firstLoadStarted = false;
    bool firstLoadReported = false;
    int pendingIndex = -1;
    std::vector<std::shared_ptr<bool>> pendingOps;   // done flags of the queued request
    std::vector<std::shared_ptr<bool>> reportOps;    // done flags to set at the next report
    bool reportDue = false;
};

// Never destroyed (like every engine state): objects torn down during exit may still reach it,
// whatever order the other statics go in.
State& S() {
    static State* s = new State;
    return *s;
}

void RunHooks(std::vector<std::function<void()>>& hooks, const char* what) {
    // Runs over a copy because a hook may add hooks, which could reallocate the vector; those
    // added are not run in this pass.
    auto copy = hooks;
    for (auto& h : copy) {
        try {
            if (h) h();
        } catch (const std::exception& e) {
            Log::Error("exception in {0} hook: {1}", what, e.what());
        } catch (...) {
            Log::Error("unknown exception in {0} hook", what);
        }
    }
}

}  // namespace

int SceneManager::RegisterTemplateScene(std::string name) {
    // Built before name is moved from. The lambda keeps its own copy, and the file is read when
    // the scene is built, so a missing file shows up only then and leaves the scene empty.
    std::string resource = "scenes/" + name;
    return RegisterScene(std::move(name), [resource](Scene& scene) {
        auto source = Resources::LoadTemplate(resource);
        if (!source) {
            Log::Error("scene {0}: no readable scene file content/{1}.json", scene.name(), resource);
            return;
        }
        InstantiateScene(*source, scene);
    });
}

int SceneManager::RegisterScene(std::string name, Builder build) {
    State& s = S();
    for (std::size_t i = 0; i < s.registered.size(); ++i) {
        if (s.registered[i].name == name) {
            // Registering a known name swaps the builder and keeps the index, so indices already
            // handed out stay correct.
            s.registered[i].build = std::move(build);
            return static_cast<int>(i);
        }
    }
    s.registered.push_back({std::move(name), std::move(build)});
    return static_cast<int>(s.registered.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().registered.size()); }

std::string SceneManager::GetSceneName(int buildIndex) {
    const auto& r = S().registered;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(r.size())) return {};
    return r[static_cast<std::size_t>(buildIndex)].name;
}

SceneLoadOperation SceneManager::Request(int buildIndex) {
    State& s = S();
    SceneLoadOperation op;
    op.state_ = std::make_shared<SceneLoadOperation::State>();
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("cannot load scene {0}: no scene has that build index", buildIndex);
        // Done at once, so code waiting on a refused request does not wait forever.
        op.state_->done = true;
        return op;
    }
    // A later request in the same frame wins, as on the phone engine.
    s.pendingIndex = buildIndex;
    auto state = op.state_;
    // This pointer shares ownership of the whole operation state but points at its done flag, so
    // the flag outlives an operation the caller has dropped.
    s.pendingOps.push_back(std::shared_ptr<bool>(state, &state->done));
    state->ok = true;
    return op;
}

void SceneManager::LoadScene(int buildIndex) { Request(buildIndex); }
SceneLoadOperation SceneManager::LoadSceneAsync(int buildIndex) { return Request(buildIndex); }

void SceneManager::LoadScene(std::string_view name) { LoadSceneAsync(name); }

SceneLoadOperation SceneManager::LoadSceneAsync(std::string_view name) {
    const auto& r = S().registered;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].name == name) return Request(static_cast<int>(i));
    }
    Log::Error("cannot load scene '{0}': no scene has that name", name);
    SceneLoadOperation op;
    op.state_ = std::make_shared<SceneLoadOperation::State>();
    op.state_->done = true;
    return op;
}

Scene& SceneManager::GetActiveScene() {
    State& s = S();
    // Created on first use, so objects can be made before any scene is loaded; the first load
    // replaces it like any other active scene.
    if (!s.active) s.active = std::make_unique<Scene>("Untitled", -1);
    return *s.active;
}

Scene& SceneManager::keptScene() {
    State& s = S();
    if (!s.kept) s.kept = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *s.kept;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    State& s = S();
    std::vector<Scene*> out;
    if (s.active) out.push_back(s.active.get());
    if (s.kept) out.push_back(s.kept.get());
    return out;
}

Event<Scene&>& SceneManager::sceneLoaded() { return S().sceneLoaded; }

// Has to be added before the first load is processed; from then on this list is not run again.
void SceneManager::AddBeforeFirstSceneLoadHook(std::function<void()> hook) { S().beforeFirst.push_back(std::move(hook)); }
void SceneManager::AddAfterFirstSceneLoadHook(std::function<void()> hook) { S().afterFirst.push_back(std::move(hook)); }

void SceneManager::ProcessPendingLoad() {
    State& s = S();
    if (s.pendingIndex < 0) return;
    const int index = s.pendingIndex;
    // Cleared before any callback runs, so a load requested by a hook, a destroyed object or the
    // builder waits for the next call.
    s.pendingIndex = -1;
    auto ops = std::move(s.pendingOps);
    s.pendingOps.clear();

    if (!s.firstLoadStarted) {
        s.firstLoadStarted = true;
        RunHooks(s.beforeFirst, "before-first-scene");
    }
    // The old scene goes first (callbacks included), then the new one is built.
    if (s.active) {
        // Set first so that teardown callbacks see isLoaded() as false. The old scene is still the
        // active one while they run.
        s.active->loaded_ = false;
        Lifecycle::DestroySceneObjects(*s.active);
    }
    // Looked up only after the hooks and teardown callbacks, which may register scenes and so move
    // the vector's elements.
    const Registered& reg = s.registered[static_cast<std::size_t>(index)];
    s.active = std::make_unique<Scene>(reg.name, index);
    Builder build = reg.build;  // the builder may register scenes
    if (build) {
        // If the builder throws, the scene stays active with whatever was built so far and is
        // reported like any other.
        try {
            build(*s.active);
        } catch (const std::exception& e) {
            Log::Error("building scene '{0}' failed: {1}", s.active->name(), e.what());
        } catch (...) {
            Log::Error("building scene '{0}' failed", s.active->name());
        }
    }
    // Appended, not assigned, because operations of an earlier load may still be waiting for their
    // report.
    s.reportOps.insert(s.reportOps.end(), ops.begin(), ops.end());
    s.reportDue = true;
}

void SceneManager::ReportLoadedScenes() {
    State& s = S();
    if (!s.reportDue) return;
    // Cleared before the handlers run. Two loads processed before one report give a single
    // sceneLoaded, for the scene active now.
    s.reportDue = false;
    // Flags are set before the event, so its handlers already see their operations as done.
    for (auto& done : s.reportOps) *done = true;
    s.reportOps.clear();
    if (s.active) s.sceneLoaded.Invoke(*s.active);
    if (!s.firstLoadReported) {
        s.firstLoadReported = true;
        RunHooks(s.afterFirst, "after-first-scene");
    }
}

void SceneManager::Reset() {
    State& s = S();
    // Objects first (their callbacks may still look at the scenes), then the scenes.
    if (s.active) Lifecycle::DestroySceneObjects(*s.active);
    if (s.kept) Lifecycle::DestroySceneObjects(*s.kept);
    s.active.reset();
    s.kept.reset();
    // This also drops the registered scenes, hooks and event handlers and clears the first-load
    // flags, so the next start has to register everything again.
    s = State{};
}

}  // namespace engine
