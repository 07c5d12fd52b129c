/*
 * Drives component callbacks from attachment to destruction over one shared state: a registry of
 * non-transform components, a queue waiting for Start and two queues of deferred destructions.
 * Attaching or activating leads to Awake and OnEnable, RunStarts later delivers Start, and the
 * per-frame runs then reach components that are started and enabled. Destruction ends routines,
 * delivers OnDisable before OnDestroy and then releases the memory, which brings components back
 * through Detached. Callbacks may create, toggle or destroy objects, so flags are set before
 * calling out and Refs are checked afterwards.
 */
#include "platform/engine/Scene/Lifecycle.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/RoutineScheduler.h"
#include "platform/engine/Scene/Scene.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/engine/Scene/Transform.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace engine {
namespace {

// Entries in the queues are Refs, so one whose target has gone reads empty and is skipped; the
// registry holds raw pointers and relies on Detached to blank them.
struct State {
    std::vector<Component*> registry;  // every non-transform component; nullptr = removed
    bool registryHoles = false;
    int iterating = 0;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<SceneObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
};

// Never destroyed: scenes held in other statics may still tear objects down at exit.
State& S() {
    static State* s = new State;
    return *s;
}

void PreOrder(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (Transform* child : o.transform().children()) PreOrder(child->gameObject(), out);
}

}  // namespace

// An exception ends here, so one failing callback does not stop the loop that made the call. Flags
// set beforehand stay set, so a throwing Awake or Start is not retried.
void Lifecycle::Call(Component& c, Callback cb, const char* what) {
    try {
        (c.*cb)();
    } catch (const std::exception& e) {
        Log::Error("exception in {0} of '{1}': {2}", what, c.name(), e.what());
    } catch (...) {
        Log::Error("unknown exception in {0} of '{1}'", what, c.name());
    }
}

// Registration comes before the active check, so a component under an inactive object still sits
// in the registry and the Start queue; RefreshHierarchy wakes it once the object becomes active.
// Transforms get just the frame stamp.
void Lifecycle::Attached(Component& c) {
    State& s = S();
    c.createdFrame_ = Time::frameCount();
    if (c.isTransform_) return;
    c.registryIndex_ = static_cast<int>(s.registry.size());
    s.registry.push_back(&c);
    s.pendingStart.emplace_back(&c);
    if (c.gameObject().activeInHierarchy()) {
        // Set before the call, so a hierarchy change made inside Awake does not wake the component
        // again.
        c.awoken_ = true;
        Ref<Component> alive(&c);
        Call(c, &Component::Awake, "Awake");
        if (alive) RefreshEnabled(c);
    }
}

// The slot is blanked, not erased, because a registry loop may be running over it; Compact closes
// the gap when no loop is active. The identity check keeps a component that was not registered
// from clearing another's slot.
void Lifecycle::Detached(Component& c) {
    State& s = S();
    if (c.registryIndex_ >= 0 && c.registryIndex_ < static_cast<int>(s.registry.size()) &&
        s.registry[c.registryIndex_] == &c) {
        s.registry[c.registryIndex_] = nullptr;
        s.registryHoles = true;
    }
    c.registryIndex_ = -1;
    RoutineScheduler::StopAll(&c);
    Compact();
}

void Lifecycle::Compact() {
    State& s = S();
    if (s.iterating > 0 || !s.registryHoles) return;
    std::erase(s.registry, nullptr);
    // Closing gaps shifts later entries: from [A, null, C], C moves from index 2 to 1, and
    // Detached finds its slot by that index.
    for (std::size_t i = 0; i < s.registry.size(); ++i) s.registry[i]->registryIndex_ = static_cast<int>(i);
    s.registryHoles = false;
}

// Calls back just when the wanted state differs from the last one delivered, so a repeated call
// does nothing. The new state is recorded before the callback, which may toggle the component and
// re-enter here.
void Lifecycle::RefreshEnabled(Component& c) {
    if (c.isTransform_) return;
    const bool want = c.awoken_ && c.enabled_ && c.gameObject().activeInHierarchy() && !c.gameObject().destroying_;
    if (want == c.enableDelivered_) return;
    c.enableDelivered_ = want;
    Call(c, want ? &Component::OnEnable : &Component::OnDisable, want ? "OnEnable" : "OnDisable");
}

void Lifecycle::RefreshHierarchy(SceneObject& top) {
    // First settle the cached flags of the whole subtree, then call back, so callbacks see a
    // consistent hierarchy.
    std::vector<Ref<SceneObject>> changed;
    // Descends even where a flag did not change and passes the result down: under an active top, a
    // child whose activeSelf_ is false computes false, as do its own children, and those already
    // false are not listed.
    auto walk = [&](auto&& self, SceneObject& o, bool parentActive) -> void {
        const bool now = o.activeSelf_ && parentActive;
        if (now != o.activeInHierarchy_) {
            o.activeInHierarchy_ = now;
            changed.emplace_back(&o);
        }
        for (Transform* child : o.transform().children()) self(self, child->gameObject(), now);
    };
    Transform* parent = top.transform().parent();
    walk(walk, top, parent ? parent->gameObject().activeInHierarchy() : true);

    for (auto& ref : changed) {
        SceneObject* o = ref.get();
        if (!o) continue;
        std::vector<Ref<Component>> comps;
        // A snapshot, since callbacks may add or remove components; those added meanwhile are
        // handled by Attached.
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& cref : comps) {
            Component* c = cref.get();
            if (!c || c->isTransform_) continue;
            if (o->activeInHierarchy_) {
                if (!c->awoken_) {
                    c->awoken_ = true;
                    Call(*c, &Component::Awake, "Awake");
                    if (!cref) continue;
                }
                RefreshEnabled(*c);
            } else {
                RoutineScheduler::StopAll(c);
                RefreshEnabled(*c);
            }
        }
    }
}

void Lifecycle::RequestDestroy(SceneObject& o) {
    if (o.destroyRequested_) return;
    std::vector<SceneObject*> all;
    PreOrder(o, all);
    for (SceneObject* x : all) {
        x->destroyRequested_ = true;
        for (auto& c : x->components_) {
            c->destroyRequested_ = true;
            RoutineScheduler::StopAll(c.get());
        }
    }
    S().destroyObjects.emplace_back(&o);
}

void Lifecycle::RequestDestroy(Component& c) {
    if (c.isTransform_) {
        Log::Error("cannot destroy the Transform of '{0}'; destroy the object instead", c.name());
        return;
    }
    if (c.destroyRequested_) return;
    c.destroyRequested_ = true;
    RoutineScheduler::StopAll(&c);
    S().destroyComponents.emplace_back(&c);
}

void Lifecycle::DestroyNow(Component& c) {
    if (c.isTransform_) {
        Log::Error("cannot destroy the Transform of '{0}'; destroy the object instead", c.name());
        return;
    }
    SceneObject& o = c.gameObject();
    if (o.destroying_) return;  // goes with its object
    Ref<Component> alive(&c);
    c.destroyRequested_ = true;
    RoutineScheduler::StopAll(&c);
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        Call(c, &Component::OnDisable, "OnDisable");
    }
    if (alive && c.awoken_) Call(c, &Component::OnDestroy, "OnDestroy");
    if (!alive) return;
    auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);  // deletes it
}

void Lifecycle::DestroyNow(SceneObject& o) { DestroyObjects({&o}); }

// Works in rounds: mark a batch, deliver OnDisable across it, then OnDestroy, and search the
// subtrees again. If X's OnDestroy adds a child Y, the next round finds Y unmarked and handles it;
// a round that finds nothing ends the loop.
void Lifecycle::DestroyObjects(const std::vector<SceneObject*>& topsIn) {
    std::vector<Ref<SceneObject>> tops;
    for (SceneObject* t : topsIn) {
        // Objects already being torn down are left to the call that marked them, so a nested
        // request does not release them early.
        if (t && !t->destroying_) tops.emplace_back(t);
    }
    // Callbacks may create children under a dying object: repeat until every object of the
    // subtrees has had its callbacks.
    std::vector<Ref<SceneObject>> done;
    while (true) {
        std::vector<Ref<SceneObject>> fresh;
        for (auto& t : tops) {
            if (!t) continue;
            std::vector<SceneObject*> all;
            PreOrder(*t, all);
            for (SceneObject* x : all) {
                if (!x->destroying_) fresh.emplace_back(x);
            }
        }
        if (fresh.empty()) break;
        for (auto& r : fresh) {
            // Marking the whole batch before its callbacks run makes RefreshEnabled want false for
            // its components, so it delivers no OnEnable during the teardown.
            r->destroying_ = true;
            r->destroyRequested_ = true;
            for (auto& c : r->components_) {
                c->destroyRequested_ = true;
                RoutineScheduler::StopAll(c.get());
            }
        }
        for (auto& r : fresh) {
            if (!r) continue;
            std::vector<Ref<Component>> comps;
            for (auto& c : r->components_) comps.emplace_back(c.get());
            for (auto& c : comps) {
                if (c && c->enableDelivered_) {
                    c->enableDelivered_ = false;
                    Call(*c, &Component::OnDisable, "OnDisable");
                }
            }
        }
        for (auto& r : fresh) {
            if (!r) continue;
            std::vector<Ref<Component>> comps;
            for (auto& c : r->components_) comps.emplace_back(c.get());
            for (auto& c : comps) {
                if (c && c->awoken_ && !c->isTransform_) Call(*c, &Component::OnDestroy, "OnDestroy");
            }
            done.push_back(r);
        }
    }
    // Release: detach each top from its parent or scene, then drop the subtree from its scene.
    for (auto& t : tops) {
        SceneObject* top = t.get();
        if (!top) continue;
        Scene* scene = top->scene_;
        // The parent's child list and the scene's root list hold plain pointers, while the scene's
        // objects_ owns the memory, so the link goes before the erase below frees the object.
        if (Transform* p = top->transform().parent_) {
            std::erase(p->children_, &top->transform());
            top->transform().parent_ = nullptr;
        } else if (scene) {
            scene->RemoveRoot(top);
        }
        std::vector<SceneObject*> all;
        PreOrder(*top, all);
        if (scene) {
            std::erase_if(scene->objects_, [&](const std::unique_ptr<SceneObject>& p) {
                return std::find(all.begin(), all.end(), p.get()) != all.end();
            });
        }
    }
}

void Lifecycle::DestroySceneObjects(Scene& scene) {
    std::vector<SceneObject*> roots = scene.roots_;
    DestroyObjects(roots);
    // Anything left over (should not happen) goes without callbacks.
    scene.roots_.clear();
    scene.objects_.clear();
}

void Lifecycle::ProcessDeferredDestroys() {
    State& s = S();
    // Destroys requested by OnDestroy callbacks are handled in the same pass.
    while (!s.destroyObjects.empty() || !s.destroyComponents.empty()) {
        // The queues are moved out before callbacks run: if A's OnDestroy calls Destroy on
        // component B, B lands in the emptied queue and the loop takes another turn. Components go
        // before objects.
        auto comps = std::move(s.destroyComponents);
        s.destroyComponents.clear();
        for (auto& c : comps) {
            if (c) DestroyNow(*c);
        }
        auto objs = std::move(s.destroyObjects);
        s.destroyObjects.clear();
        std::vector<SceneObject*> tops;
        for (auto& o : objs) {
            if (o) tops.push_back(o.get());
        }
        DestroyObjects(tops);
    }
}

void Lifecycle::RunStarts() {
    State& s = S();
    const int frame = Time::frameCount();
    auto pending = std::move(s.pendingStart);
    s.pendingStart.clear();
    std::vector<Ref<Component>> keep;
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->started_ || c->destroyRequested_) continue;
        // A component created in frame 7 waits while the frame is 7 and can start from frame 8,
        // provided it is enabled then; a disabled one stays queued.
        if (c->createdFrame_ >= frame || !c->enableDelivered_) {
            keep.push_back(ref);
            continue;
        }
        c->started_ = true;
        Call(*c, &Component::Start, "Start");
    }
    // Components created during these Starts were queued meanwhile; keep them after the rest.
    keep.insert(keep.end(), s.pendingStart.begin(), s.pendingStart.end());
    s.pendingStart = std::move(keep);
}

void Lifecycle::RunOnRegistered(Callback cb, const char* what) {
    State& s = S();
    // While this is above zero Compact does not shift slots, so index i stays valid when a
    // callback destroys a component. It is a count because runs could nest.
    ++s.iterating;
    // Index loop: callbacks may add components (appended, not yet started) or destroy some.
    for (std::size_t i = 0; i < s.registry.size(); ++i) {
        Component* c = s.registry[i];
        if (c && c->started_ && c->enableDelivered_ && !c->destroyRequested_) Call(*c, cb, what);
    }
    --s.iterating;
    Compact();
}

void Lifecycle::RunFixedUpdate() { RunOnRegistered(&Component::FixedUpdate, "FixedUpdate"); }
void Lifecycle::RunUpdate() { RunOnRegistered(&Component::Update, "Update"); }
void Lifecycle::RunLateUpdate() { RunOnRegistered(&Component::LateUpdate, "LateUpdate"); }

// Targets are gathered first as Refs, so a component destroyed by an earlier handler is skipped.
// Neither enabled_ nor started_ is asked for: a disabled component that is awake on an active
// object is told too.
void Lifecycle::DeliverPause(bool paused) {
    State& s = S();
    std::vector<Ref<Component>> targets;
    for (Component* c : s.registry) {
        if (c && c->awoken_ && c->gameObject().activeInHierarchy()) targets.emplace_back(c);
    }
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c) continue;
        try {
            c->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::Error("exception in OnApplicationPause of '{0}': {1}", c->name(), e.what());
        } catch (...) {
            Log::Error("unknown exception in OnApplicationPause of '{0}'", c->name());
        }
    }
}

void Lifecycle::DeliverQuit() {
    State& s = S();
    std::vector<Ref<Component>> targets;
    for (Component* c : s.registry) {
        if (c && c->awoken_ && c->gameObject().activeInHierarchy()) targets.emplace_back(c);
    }
    for (auto& r : targets) {
        if (Component* c = r.get()) Call(*c, &Component::OnApplicationQuit, "OnApplicationQuit");
    }
}

// The registry stays, because living components still hold indexes into it and leave through
// Detached.
void Lifecycle::Reset() {
    State& s = S();
    s.pendingStart.clear();
    s.destroyObjects.clear();
    s.destroyComponents.clear();
}

int Lifecycle::registeredCount() {
    int n = 0;
    for (Component* c : S().registry) n += c ? 1 : 0;
    return n;
}

}  // namespace engine
