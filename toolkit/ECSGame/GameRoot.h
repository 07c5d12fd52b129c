#pragma once
// The scene component that owns the entity world for the whole run. At its creation it finds
// every concrete controller class in the type registry, orders the classes by their
// update-before / update-after rules, creates one controller of each in the default world,
// creates the view controllers, and then loads the saved world or lets every controller build
// its defaults. Each frame it advances the game time, runs each controller whose frame counter
// has run out, runs the view controllers and counts the autosave down.
//
// Loading and saving: Load() and Save() are the hooks the save front fills in; Load() returning
// false (the default) builds the defaults.
//
// The root is also the toolkit root (its creation does the toolkit root's work first and the
// root becomes KRTGameRoot::instance()) and the game clock's source: GameTime reads its time,
// deltaTime and timeSpeed while it lives.
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/reflect/Registry.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/GameRunningType.h"
#include "toolkit/core/Time/IGameClock.h"
#include "toolkit/core/KRTGameRoot.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {
class Scene;
}

namespace KestruneTools::ECSGame {

class ViewControllerBase;

class GameRoot : public KRTGameRoot {
public:
    GameRoot();
    ~GameRoot() override;

    // The live root: set at its creation; reads empty once that root is destroyed.
    static engine::Ref<GameRoot> instance;

    // Where controller and view-controller classes are found; null means the default
    // registry. Set before the root's creation.
    static void SetTypeRegistry(reflect::Registry* registry);
    static reflect::Registry& TypeRegistry();

    // Per controller, at the same index as in controllers(): frames left to its next step.
    std::vector<int> framesToUpdate;
    // Each controller under its own class and every base class below Controller.
    std::unordered_map<const reflect::TypeInfo*, Controller*> controllersByType;
    std::unordered_map<const reflect::TypeInfo*, ViewControllerBase*> viewsByType;
    // True when the current world was built from defaults, false when it was loaded.
    bool firstLaunch = false;
    // Raised at the end of every world initialisation and reset.
    engine::Event<> onWorldInited;
    // In the Develop build mode: whether the save is loaded at creation, and whether the
    // autosave and the pause and quit saves run.
    bool loadOnAwakeInDebug = true;
    bool saveOnPauseOrExitInDebug = true;
    // Seconds of game time to the next autosave.
    float remainingToAutoSave = 0;
    GameRunningType runningType = GameRunningType::Auto;
    // Game time since the last world initialisation, and the frame delta the loop took last.
    float time = 0;
    float deltaTime = 0;
    // While set the loop does nothing.
    bool paused = false;

    ecs::EntityManager& manager() const;
    const std::vector<Controller*>& controllers() const { return controllers_; }
    // The view controllers in registry order (those destroyed since read as null).
    std::vector<ViewControllerBase*> views() const;

    // The controller registered under t, or nullptr.
    Controller* Get(const reflect::TypeInfo& t) const;
    template <class T>
    T* Get() const {
        return dynamic_cast<T*>(Get(reflect::TypeOf<T>()));
    }
    // Throws std::out_of_range when no view controller is registered under T.
    template <class T>
    T* GetViewController() const {
        return dynamic_cast<T*>(viewsByType.at(&reflect::TypeOf<T>()));
    }

    // The class of the game's own root, and this root as an object of that class.
    virtual const reflect::TypeInfo& GetTSelf() const = 0;
    virtual void* GetSelfAsT() = 0;

    void CreateControllers();
    void CreateViews();
    virtual void OnBeforeWorldInited();
    void InitTime();
    virtual void InitWorld(const std::function<void()>& setWorldData);
    virtual void ResetWorld();
    virtual void InitDefault();
    virtual void OnWorldInited();

    bool ViewEnabled() const { return runningType == GameRunningType::Auto; }
    void UpdateAutoIfNeeded();
    void UpdatePlayerLoop(float deltaTime);
    void UpdateManual(float dt) { UpdatePlayerLoop(dt); }
    // Runs the loop in steps of dt (the last one shorter) for `duration` seconds while running
    // Manual, then restores the running type. dt must be above 0.
    void RunGame(float duration, float dt);

    // ---- saving and loading
    // Whether the save is loaded at creation, and whether autosave / pause / quit saves run.
    bool loadOnAwake() const;
    bool saveOnPauseOrExit() const;
    bool autosaveEnabled() const { return saveOnPauseOrExit(); }
    // Loads the saved world into the default world; false when there is none or it fails.
    virtual bool Load() { return false; }
    virtual void Save() {}
    // Whether the save file (SaveFront::path()) exists, loadable or not.
    static bool SaveExists();
    // Called after a loaded save was migrated from an older data version.
    virtual void OnNewVersion(int /*versionFrom*/, int /*versionTo*/) {}
    // Seconds of game time between autosaves; negative switches autosave off.
    virtual float autosaveInterval() const { return 60; }
    void UpdateAutoSave();
    // The Develop build mode (loading and saving then follow the two InDebug switches).
    virtual bool IsDevelopBuild() const { return false; }

    virtual float timeSpeed() const { return timeSpeed_; }
    // Stores the speed and re-applies the engine's time scale through the game clock
    // (debug speed x this speed; a paused game stays paused).
    virtual void SetTimeSpeed(float value);

protected:
    // Creation: the toolkit root's creation, then publishes the root and hands it to the game
    // clock, listens for the first scene load, initialises the world.
    void Awake() override;
    // The step before the first frame (empty here).
    void Start() override {}
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    // What the game clock reads: the root's fields, through the root while it lives.
    class Clock : public IGameClock {
    public:
        explicit Clock(const GameRoot& root) : root_(root) {}
        float time() const override { return root_.time; }
        float deltaTime() const override { return root_.deltaTime; }
        float timeSpeed() const override { return root_.timeSpeed(); }

    private:
        const GameRoot& root_;
    };

    void SetWorldData();
    void OnSceneLoaded(engine::Scene& scene);
    void FillTypedRoot();

    std::vector<Controller*> controllers_;
    std::vector<engine::Ref<ViewControllerBase>> views_;
    float timeSpeed_ = 1;
    Clock clock_{*this};
    engine::EventHandle sceneLoadedHandle_;
};

}  // namespace KestruneTools::ECSGame

namespace KestruneTools::ECSGame {

template <class T>
T* Controller::Get() {
    GameRoot* r = root();
    return r ? r->Get<T>() : nullptr;
}

}  // namespace KestruneTools::ECSGame
