#include "EngineFixture.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Ref.h"

using namespace engine;
using namespace enginetest;

namespace {

// Fixed steps are 0.02 s and frames 1/60 s: frame 1 has no fixed step, frames 2-6 one each.
// Records only per-frame callbacks that are not Update spam, by checking selected frames.

TEST_F(EngineTest, SceneObjectsBuiltAtLoadGetAwakeThenStartNextFrame) {
    SceneManager::RegisterScene("A", [](Scene& s) {
        auto& root = s.CreateObject("root");
        root.AddComponent<Recorder>();
        auto& child = SceneObject::Create("child", &root.transform());
        child.AddComponent<Recorder>();
    });
    int reports = 0;
    SceneManager::sceneLoaded().Add([&](Scene&) { ++reports; });
    SceneManager::LoadScene(0);
    EXPECT_EQ(Take(), Lines{});  // nothing before the next frame
    // Asked between frames, the scene is built just before the frame, as if at the end of the
    // previous one: Start and the report come in this first frame (which has no fixed step).
    eng->Step();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Take(), (Lines{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable", "root.Start",
                             "child.Start", "root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate"}));
    eng->Step();
    EXPECT_EQ(Take(), (Lines{"root.FixedUpdate", "child.FixedUpdate", "root.Update", "child.Update",
                             "root.LateUpdate", "child.LateUpdate"}));
}

TEST_F(EngineTest, ComponentAddedMidFrameStartsInTheNextFrame) {
    class Spawner : public Component {
    public:
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            SceneObject::Create("late").AddComponent<Recorder>();
        }
    };
    SceneObject::Create("spawner").AddComponent<Spawner>();
    eng->Step();  // Spawner starts (created before frame 1); spawns during Update
    EXPECT_EQ(Take(), (Lines{"late.Awake", "late.OnEnable"}));
    eng->Step();
    EXPECT_EQ(Take(), (Lines{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(EngineTest, DeactivatingASubtreeDisablesAndReactivatingEnables) {
    auto& root = SceneObject::Create("root");
    root.AddComponent<Recorder>();
    auto& child = SceneObject::Create("child", &root.transform());
    child.AddComponent<Recorder>();
    // Inactive from the start: Awake waits for the first activation.
    auto& sleeper = SceneObject::Create("sleeper", &child.transform());
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>();
    Steps(2);
    Take();

    root.SetActive(false);
    EXPECT_EQ(Take(), (Lines{"root.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    eng->Step();
    EXPECT_EQ(Take(), Lines{});  // no updates while inactive

    sleeper.SetActive(true);  // parent still inactive: nothing yet
    EXPECT_EQ(Take(), Lines{});
    root.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"root.OnEnable", "child.OnEnable", "sleeper.Awake", "sleeper.OnEnable"}));
    eng->Step();
    EXPECT_EQ(Take(), (Lines{"sleeper.Start", "root.FixedUpdate", "child.FixedUpdate", "sleeper.FixedUpdate",
                             "root.Update", "child.Update", "sleeper.Update", "root.LateUpdate", "child.LateUpdate",
                             "sleeper.LateUpdate"}));

    // Disabling the component alone.
    root.GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"root.OnDisable"}));
    EXPECT_FALSE(root.GetComponent<Recorder>()->isActiveAndEnabled());
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameChildrenIncluded) {
    class Killer : public Component {
    public:
        Ref<SceneObject> victim;
        void Update() override {
            if (victim) Destroy(victim.get());
        }
    };
    auto& root = SceneObject::Create("root");
    root.AddComponent<Recorder>();
    auto& child = SceneObject::Create("child", &root.transform());
    child.AddComponent<Recorder>();
    auto& killer = SceneObject::Create("killer").AddComponent<Killer>();
    Steps(2);
    Take();
    Ref<SceneObject> rootRef(&root);
    Ref<Recorder> childRec(child.GetComponent<Recorder>());
    killer.victim = rootRef;

    eng->Step();
    // root and child still updated before the killer ran (it comes later in order); then torn down
    // at the end of the frame with OnDisable first.
    EXPECT_EQ(Take(), (Lines{"root.FixedUpdate", "child.FixedUpdate", "root.Update", "child.Update",
                             "root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRec);
    EXPECT_EQ(SceneManager::GetActiveScene().rootObjects().size(), 1u);
}

TEST_F(EngineTest, RefStaysUsableUntilTheRealDestruction) {
    auto& o = SceneObject::Create("o");
    auto& rec = o.AddComponent<Recorder>();
    Ref<SceneObject> ref(o);
    Ref<Component> compRef(&rec);
    Destroy(&o);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->IsDestroying());
    eng->Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_THROW(ref->name(), MissingReference);
    Take();

    // Destroying a component alone leaves its object.
    auto& keep = SceneObject::Create("keep");
    auto& c = keep.AddComponent<Recorder>();
    Take();
    DestroyImmediate(&c);
    EXPECT_EQ(Take(), (Lines{"keep.OnDisable", "keep.OnDestroy"}));
    EXPECT_EQ(keep.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(keep.componentCount(), 1);  // its Transform
}

TEST_F(EngineTest, SceneLoadKeepsDontDestroyOnLoadObjects) {
    SceneManager::RegisterScene("A", [](Scene& s) {
        s.CreateObject("a").AddComponent<Recorder>();
        auto& keeper = s.CreateObject("kept");
        keeper.AddComponent<Recorder>();
        DontDestroyOnLoad(&keeper);
    });
    SceneManager::RegisterScene("B", [](Scene& s) { s.CreateObject("b").AddComponent<Recorder>(); });
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().Add([&](Scene& s) { loaded.push_back(s.name()); });
    int afterFirst = 0;
    SceneManager::AddAfterFirstSceneLoadHook([&] { ++afterFirst; });
    bool loadB = false;
    SceneLoadOperation op;
    eng->tweens.Add([&] {  // asks mid-frame, like game code would
        if (loadB) {
            loadB = false;
            op = SceneManager::LoadSceneAsync("B");
            EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");  // not blocking
        }
    });

    SceneManager::LoadScene("A");
    eng->Step();
    EXPECT_EQ(loaded, Lines{"A"});
    eng->Step();
    Take();
    loadB = true;
    eng->Step();  // old scene torn down and new one built at this frame's end
    EXPECT_FALSE(op.isDone());
    Lines log = Take();
    Lines tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (Lines{"a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(loaded, Lines{"A"});
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_NE(SceneObject::Find("kept"), nullptr);
    EXPECT_EQ(SceneObject::Find("a"), nullptr);

    eng->Step();
    EXPECT_EQ(loaded, (Lines{"A", "B"}));  // reported the frame after
    EXPECT_EQ(afterFirst, 1);
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(op.succeeded());
    log = Take();
    EXPECT_EQ(log.front(), "b.Start");
    EXPECT_EQ(std::count(log.begin(), log.end(), "kept.Update"), 1);
}

TEST_F(EngineTest, PauseAndQuitReachActiveComponents) {
    SceneObject::Create("on").AddComponent<Recorder>();
    auto& off = SceneObject::Create("off");
    off.AddComponent<Recorder>();
    off.SetActive(false);
    eng->Step();
    Take();
    Application::SetFocused(false);
    Application::SetFocused(false);  // no change, no second report
    Application::SetFocused(true);
    EXPECT_EQ(Take(), (Lines{"on.Pause(true)", "on.Pause(false)"}));
    Application::Quit();
    eng->Step();
    Lines log = Take();
    EXPECT_EQ(log.back(), "on.Quit");
    eng->Run();  // returns at once, quit already delivered
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(EngineTest, CallbackExceptionsAreLoggedAndTheFrameGoesOn) {
    class Thrower : public Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture capture;
    SceneObject::Create("bad").AddComponent<Thrower>();
    SceneObject::Create("good").AddComponent<Recorder>();
    Steps(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
    Lines log = Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "good.Update"), 2);
}

}  // namespace
