/*
 * Owns the life of the game's world, from creation through stepping to saving. Awake publishes the
 * instance and clock, then InitWorld clears the world, creates controllers and views from the type
 * registry, fills in loaded or default data and tells everyone it is ready. After that, Update
 * steps the controllers in their sorted order, then the views, and then counts down to the next
 * autosave. ResetWorld goes through the same InitWorld sequence but never loads.
 */
#include "toolkit/ECSGame/GameRoot.h"

#include "platform/base/Log.h"
#include "platform/ecs/Markers.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/ECSGame/IOnSceneLoaded.h"
#include "toolkit/ECSGame/SaveFront.h"
#include "toolkit/ECSGame/Serialization.h"
#include "toolkit/ECSGame/ViewControllerBase.h"
#include "toolkit/core/Time/GameTime.h"
#include "toolkit/core/Utils/Collections.h"

#include <algorithm>
#include <cmath>

namespace KestruneTools::ECSGame {

using reflect::TypeInfo;

engine::Ref<GameRoot> GameRoot::instance;

namespace {
reflect::Registry*& RegistrySlot() {
    static reflect::Registry* registry = nullptr;
    return registry;
}

// Whether a class carries a rule of kind R naming a class that `other` is or derives from.
template <class R>
bool RuleNames(const TypeInfo& owner, const TypeInfo& other) {
    // A rule that names a base class also applies to the classes derived from it; a rule without a
    // type is ignored.
    for (const R* rule : owner.GetAllMarkers<R>())
        if (rule->type && rule->type->IsAssignableFrom(other)) return true;
    return false;
}

// Negative puts t1 first. Zero means that no rule links the two, not that they are equal: if A
// must precede B and C has no rules, C compares 0 with both. That is no valid order for std::sort,
// hence SortPartialOrder. UpdateBefore rules on either side outrank UpdateAfter rules.
int CompareByUpdateRules(const TypeInfo* t1, const TypeInfo* t2) {
    if (RuleNames<ecs::UpdateBefore>(*t1, *t2)) return -1;
    if (RuleNames<ecs::UpdateBefore>(*t2, *t1)) return 1;
    if (RuleNames<ecs::UpdateAfter>(*t1, *t2)) return 1;
    if (RuleNames<ecs::UpdateAfter>(*t2, *t1)) return -1;
    return 0;
}

std::vector<const TypeInfo*> ConcreteDerived(const reflect::Registry& registry, const TypeInfo& base) {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : registry.GetAllDerivedTypes(base))
        if (t->CanCreateInstance()) out.push_back(t);
    return out;
}
}  // namespace

GameRoot::GameRoot() = default;
GameRoot::~GameRoot() = default;

void GameRoot::SetTypeRegistry(reflect::Registry* registry) {
    RegistrySlot() = registry;
}

reflect::Registry& GameRoot::TypeRegistry() {
    reflect::Registry* r = RegistrySlot();
    return r ? *r : reflect::Registry::Default();
}

ecs::EntityManager& GameRoot::manager() const {
    return ecs::World::Default().GetEntityManager();
}

// Entries can be null, so callers must test each one.
std::vector<ViewControllerBase*> GameRoot::views() const {
    std::vector<ViewControllerBase*> out;
    out.reserve(views_.size());
    for (const auto& v : views_) out.push_back(v.get());
    return out;
}

Controller* GameRoot::Get(const TypeInfo& t) const {
    auto it = controllersByType.find(&t);
    return it == controllersByType.end() ? nullptr : it->second;
}

void GameRoot::Awake() {
    KRTGameRoot::Awake();
    // Set before InitWorld, so that controllers and views created there can already reach the root
    // through it.
    instance = this;
    GameTime::SetClock(&clock_, this);
    sceneLoadedHandle_ = engine::SceneManager::sceneLoaded().Add(
        engine::Ref<GameRoot>(this), [this](engine::Scene& scene) { OnSceneLoaded(scene); });
    InitWorld([this] { SetWorldData(); });
}

void GameRoot::OnSceneLoaded(engine::Scene&) {
    // Removes its own subscription, so controllers hear only of the first scene loaded after
    // Awake.
    engine::SceneManager::sceneLoaded().Remove(sceneLoadedHandle_);
    sceneLoadedHandle_ = {};
    for (Controller* c : controllers_)
        if (auto* receiver = dynamic_cast<IOnSceneLoaded*>(c)) receiver->OnSceneLoaded();
}

void GameRoot::CreateControllers() {
    const TypeInfo& controllerType = reflect::TypeOf<Controller>();
    std::vector<const TypeInfo*> types = ConcreteDerived(TypeRegistry(), controllerType);
    // This order carries over to controllers_, and so to defaults, OnInited, Update and
    // OnFixedUpdate alike.
    Utils::SortPartialOrder(types, CompareByUpdateRules);

    controllers_.clear();
    controllersByType.clear();
    framesToUpdate.clear();
    ecs::World& world = ecs::World::Default();
    for (const TypeInfo* t : types) {
        auto* c = dynamic_cast<Controller*>(&world.GetOrCreateSystem(*t));
        if (!c) continue;  // registered under Controller without deriving from it in C++
        controllers_.push_back(c);
        // Registers the controller under its own type and each base below Controller, so Get also
        // works with a base class. Where two controllers share a base, the one later in the order
        // is returned for it.
        for (const TypeInfo* k = t; k && k != &controllerType; k = k->BaseType()) controllersByType[k] = c;
        // Kept in step with controllers_ by index. Starting at 1 makes each controller run on the
        // first step.
        framesToUpdate.push_back(1);
    }
    FillTypedRoot();
}

// Sets the public pointer fields of the concrete root to the matching controllers. The pointed-to
// type must be exactly the controller's system type; a pointer to a base class is left as it was.
void GameRoot::FillTypedRoot() {
    const TypeInfo& self = GetTSelf();
    void* object = GetSelfAsT();
    for (const reflect::Field& f : self.Fields()) {
        if (f.Visibility() != reflect::Access::Public) continue;
        const TypeInfo& declared = f.Type();
        if (declared.Kind() != reflect::TypeKind::Pointer || !declared.ElementType()) continue;
        for (Controller* c : controllers_) {
            if (&ecs::World::Default().SystemType(*c) != declared.ElementType()) continue;
            // dynamic_cast to void* gives the address of the complete object, which is what a
            // pointer to the exact type needs; a Controller* may point elsewhere inside it under
            // multiple inheritance.
            declared.Ops().pointerSet(f.Address(object), dynamic_cast<void*>(c));
            break;
        }
    }
}

void GameRoot::CreateViews() {
    views_.clear();
    viewsByType.clear();
    if (!ViewEnabled()) return;
    const TypeInfo& viewBase = reflect::TypeOf<ViewControllerBase>();
    for (const TypeInfo* t : ConcreteDerived(TypeRegistry(), viewBase)) {
        reflect::Args args;
        std::any result = t->CallStaticMethod("EnsureInstance", args);
        // any_cast matches the exact type, so EnsureInstance has to return a ViewControllerBase*;
        // a pointer to the derived class would give null here, and the null would be stored.
        auto* const* view = std::any_cast<ViewControllerBase*>(&result);
        ViewControllerBase* v = view ? *view : nullptr;
        views_.emplace_back(v);
        for (const TypeInfo* k = t; k && k != &viewBase; k = k->BaseType()) viewsByType[k] = v;
    }
}

void GameRoot::OnBeforeWorldInited() {
    InitTime();
    Serialization::ClearWorld();
    CreateControllers();
    CreateViews();
}

void GameRoot::InitTime() {
    time = 0;
    deltaTime = 0;
}

// The order is fixed: the data step needs the controllers to exist, and OnInited must come after
// the data. An empty function skips only the data step.
void GameRoot::InitWorld(const std::function<void()>& setWorldData) {
    OnBeforeWorldInited();
    if (setWorldData) setWorldData();
    OnWorldInited();
}

void GameRoot::ResetWorld() {
    InitWorld([this] { InitDefault(); });
}

void GameRoot::SetWorldData() {
    // Load is not attempted when loadOnAwake() is false; a failed load falls through to the
    // defaults.
    if (loadOnAwake() && Load()) {
        firstLaunch = false;
        return;
    }
    InitDefault();
}

void GameRoot::InitDefault() {
    firstLaunch = true;
    // Also reached after a Load that returned false, so anything it may have left in the world is
    // dropped before the defaults are built.
    Serialization::ClearWorld();
    for (Controller* c : controllers_) c->InitDefault();
    if (ViewEnabled())
        for (const auto& v : views_)
            if (ViewControllerBase* p = v.get()) p->InitDefault();
}

void GameRoot::OnWorldInited() {
    for (Controller* c : controllers_) c->OnInited();
    if (ViewEnabled())
        for (const auto& v : views_)
            if (ViewControllerBase* p = v.get()) p->OnInited();
    // Invoked last, so listeners find both controllers and views initialized.
    if (!onWorldInited.empty()) onWorldInited.Invoke();
}

void GameRoot::UpdateAutoIfNeeded() {
    if (runningType == GameRunningType::Auto) UpdatePlayerLoop(engine::Time::deltaTime());
}

void GameRoot::UpdatePlayerLoop(float dt) {
    if (paused) return;
    time += dt;
    deltaTime = dt;
    for (std::size_t i = 0; i < controllers_.size(); ++i) {
        // Counts down to the controller's next turn. With updateEvery() of 3 it runs on steps 1, 4
        // and 7; a value of 1 or less runs it on every step.
        if (--framesToUpdate[i] > 0) continue;
        framesToUpdate[i] = controllers_[i]->updateEvery();
        controllers_[i]->Update();
    }
    // Views are skipped in Manual mode, so RunGame advances the simulation without refreshing
    // them.
    if (runningType == GameRunningType::Auto)
        for (const auto& v : views_)
            if (ViewControllerBase* p = v.get()) p->OnUpdate();
}

// Simulates a stretch of game time at once. A duration of 1.25 with a step of 0.5 gives steps of
// 0.5, 0.5 and 0.25; the last step is the remainder, so the countdown ends at exactly 0. A
// duration of 0 or less does nothing.
void GameRoot::RunGame(float duration, float dt) {
    // Written as !(dt > 0) so that NaN is refused too; an infinite duration would never count
    // down.
    if (!(dt > 0) || !std::isfinite(duration)) {
        engine::Log::Error("RunGame needs a step above 0 and a finite duration (step {0}, duration {1})", dt,
                           duration);
        return;
    }
    const GameRunningType was = runningType;
    runningType = GameRunningType::Manual;
    while (duration > 0) {
        const float step = std::min(duration, dt);
        UpdatePlayerLoop(step);
        duration -= step;
    }
    runningType = was;
}

bool GameRoot::SaveExists() { return SaveFront::saveExists(); }

// The debug flag matters only in development builds; other builds always try to load.
bool GameRoot::loadOnAwake() const {
    return loadOnAwakeInDebug || !IsDevelopBuild();
}

bool GameRoot::saveOnPauseOrExit() const {
    return saveOnPauseOrExitInDebug || !IsDevelopBuild();
}

// A negative interval turns autosaving off, while 0 saves on every call as long as deltaTime is
// not negative. The countdown restarts from the full interval, without carrying over any
// overshoot.
void GameRoot::UpdateAutoSave() {
    if (!autosaveEnabled() || autosaveInterval() < 0) return;
    remainingToAutoSave -= deltaTime;
    if (remainingToAutoSave <= 0) {
        remainingToAutoSave = autosaveInterval();
        Save();
    }
}

void GameRoot::SetTimeSpeed(float value) {
    timeSpeed_ = value;
    GameTime::UpdateEngineTimeSpeed();
}

void GameRoot::Update() {
    // Runs first so that the autosave captures the state after this frame's step.
    UpdateAutoIfNeeded();
    UpdateAutoSave();
}

// Reaches every controller on each fixed step, regardless of updateEvery() and of the paused flag.
void GameRoot::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    for (Controller* c : controllers_) c->OnFixedUpdate(step);
}

void GameRoot::OnApplicationQuit() {
    if (saveOnPauseOrExit()) Save();
}

void GameRoot::OnApplicationPause(bool isPaused) {
    // Saves on entering the pause only, not on resuming.
    if (isPaused && saveOnPauseOrExit()) Save();
}

}  // namespace KestruneTools::ECSGame
