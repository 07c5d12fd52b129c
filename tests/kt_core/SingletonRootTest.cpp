// Singleton component bases, the toolkit root's start hook and the start-up frame rate.
#include "CoreTestSupport.h"

#include "platform/engine/Scene/SceneManager.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"
#include "toolkit/core/Scene/ComponentSingleton.h"
#include "toolkit/core/Time/FrameRateSettings.h"
#include "toolkit/core/KRTGameRoot.h"
#include "toolkit/core/KestruneManager.h"

namespace coretest {

// Adds nothing to its base. Passing itself as the template argument gives it an instance slot of
// its own and the object name "TouchesService".
class TouchesService : public KestruneTools::ComponentSingleton<TouchesService> {};
// Unlike the singleton above, this base does not create an object on demand: instance() gives null
// until a component has been added.
class PanelView : public KestruneTools::ComponentHasInstance<PanelView> {};

namespace {

using engine::SceneManager;
using engine::SceneObject;
using KestruneTools::KRTGameRoot;

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both scenes are empty, so an object found after a load was either made by the test or
        // survived from before.
        SceneManager::RegisterScene("First", [](engine::Scene&) {});
        SceneManager::RegisterScene("Second", [](engine::Scene&) {});
    }
    // Steps two frames after the request so that the scene change is finished before the caller
    // checks anything.
    void Load(const char* name) {
        SceneManager::LoadScene(name);
        Steps(2);
    }
};

TEST_F(SingletonTest, SingletonIsCreatedOnFirstUseAndSurvivesSceneLoads) {
    Load("First");
    // existing() just looks, whereas instance() creates. This check has to come first, or there
    // would already be an object to find.
    EXPECT_EQ(TouchesService::existing(), nullptr);
    TouchesService& first = TouchesService::instance();
    EXPECT_EQ(first.gameObject().name(), "TouchesService");
    EXPECT_EQ(&TouchesService::instance(), &first);
    Load("Second");
    ASSERT_EQ(TouchesService::existing(), &first);
    // Guards against a second copy made during the load, which the pointer comparison alone would
    // not show.
    EXPECT_EQ(engine::FindObjectsOfType<TouchesService>().size(), 1u);
}

TEST_F(SingletonTest, SceneCopyOfALiveSingletonRemovesItself) {
    TouchesService& first = TouchesService::instance();
    auto& copyObject = SceneObject::Create("copy");
    copyObject.AddComponent<TouchesService>();
    // Taken before the step, since copyObject refers to nothing valid once the duplicate has
    // removed itself.
    engine::Ref<SceneObject> copy = &copyObject;
    Steps(1);
    EXPECT_FALSE(copy);
    // The first one stays in place: the newcomer must not overwrite the instance before it goes.
    EXPECT_EQ(&TouchesService::instance(), &first);
    EXPECT_EQ(engine::FindObjectsOfType<TouchesService>().size(), 1u);
}

TEST_F(SingletonTest, DestroyedSingletonIsCreatedAfresh) {
    // Held as a Ref because the test goes on asking about the component after its object has been
    // destroyed.
    engine::Ref<TouchesService> first = &TouchesService::instance();
    engine::Destroy(&first->gameObject());
    Steps(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(TouchesService::existing(), nullptr);
    TouchesService& second = TouchesService::instance();
    // The Ref tests false by now, but rawPointer() still returns the old address. A non-null raw
    // pointer therefore says nothing about the object being alive.
    EXPECT_NE(first.rawPointer(), nullptr);
    EXPECT_TRUE(second.isActiveAndEnabled());
    EXPECT_EQ(engine::FindObjectsOfType<TouchesService>().size(), 1u);
}

TEST_F(SingletonTest, PublishedInstanceFollowsCreationAndEnabling) {
    engine::LogCapture log;
    PanelView::Show(true);  // no instance: logged, nothing else
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    auto& a = SceneObject::Create("a").AddComponent<PanelView>();
    EXPECT_EQ(PanelView::instance(), &a);
    auto& b = SceneObject::Create("b").AddComponent<PanelView>();
    // The component created last takes the place of the earlier one, though both are alive.
    EXPECT_EQ(PanelView::instance(), &b);
    // Switching off and on again publishes a once more, so the order of enabling decides and not
    // the order of creation.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(PanelView::instance(), &a);

    // Acts on the published instance's object alone, so b stays visible.
    PanelView::Show(false);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_TRUE(b.gameObject().activeSelf());
    // Works because a stays published while its object is inactive. If hiding it cleared the
    // instance, it could not be shown again this way.
    PanelView::Show(true);
    EXPECT_TRUE(a.gameObject().activeSelf());

    // b is still alive and enabled here, yet the instance becomes null and does not fall back to
    // it.
    engine::Destroy(&a.gameObject());
    Steps(1);
    EXPECT_EQ(PanelView::instance(), nullptr);  // never moved back by itself
}

TEST_F(SingletonTest, SecondToolkitManagerRemovesItselfAndKeepsTheFirst) {
    auto& first = SceneObject::Create("m1").AddComponent<KestruneTools::KestruneManager>();
    auto& dup = SceneObject::Create("m2").AddComponent<KestruneTools::KestruneManager>();
    // Lets the test see the duplicate's whole object vanish, not just the component on it.
    engine::Ref<SceneObject> dupObject = &dup.gameObject();
    Steps(1);
    EXPECT_FALSE(dupObject);
    EXPECT_EQ(KestruneTools::KestruneManager::instance(), &first);
    // The first manager was made outside this scene and has to outlive the change to it.
    Load("Second");
    EXPECT_EQ(KestruneTools::KestruneManager::instance(), &first);
}

// A game root of its own in the first scene, as the entity-world root derives from the toolkit's.
class OwnRoot : public KRTGameRoot {};

class ToolkitRootTest : public SingletonTest {
protected:
    // Plays a program start with two scenes. Boot's builder already asks for Main, so the start
    // hook has to cope with a first scene that is being left at once. rootInFirstScene decides
    // whether Boot brings its own root.
    void Boot(bool rootInFirstScene) {
        SceneManager::RegisterScene("Boot", [rootInFirstScene](engine::Scene& s) {
            if (rootInFirstScene) s.CreateObject("GameRoot").AddComponent<OwnRoot>();
            SceneManager::LoadScene("Main");
        });
        SceneManager::RegisterScene("Main", [](engine::Scene& s) { s.CreateObject("Camera"); });
        // Has to come before the first LoadScene, or the hook would miss the scene it is meant to
        // follow.
        KRTGameRoot::InstallStartHook();
        SceneManager::LoadScene("Boot");
        // Enough frames for both loads, Boot and then Main, to finish.
        Steps(4);
    }
    // Counts the roots added by the hook. The search by base type also returns OwnRoot objects, so
    // the name and the cast together keep those out.
    static int BareRoots() {
        int n = 0;
        for (KRTGameRoot* r : engine::FindObjectsOfType<KRTGameRoot>())
            if (r->gameObject().name() == KRTGameRoot::kBareRootName && !dynamic_cast<OwnRoot*>(r)) ++n;
        return n;
    }
};

TEST_F(ToolkitRootTest, BareRootIsAddedOnceAfterTheFirstScene) {
    Boot(false);
    EXPECT_EQ(BareRoots(), 1);
    EXPECT_EQ(engine::FindObjectsOfType<KRTGameRoot>().size(), 1u);
    ASSERT_NE(KRTGameRoot::instance(), nullptr);
    EXPECT_EQ(KRTGameRoot::instance()->gameObject().name(), "KRTGameRoot");
    // The root was added around Boot but is found while Main is active, so it has survived the
    // change of scene.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    // A later scene load must not bring a second bare root.
    Load("First");
    EXPECT_EQ(BareRoots(), 1);
}

TEST_F(ToolkitRootTest, RootInTheFirstSceneMeansNoBareRoot) {
    Boot(true);
    EXPECT_EQ(BareRoots(), 0);
    // The total is checked too: the one root found is the scene's own, carried over into Main.
    EXPECT_EQ(engine::FindObjectsOfType<KRTGameRoot>().size(), 1u);
    EXPECT_NE(dynamic_cast<OwnRoot*>(KRTGameRoot::instance()), nullptr);
}

TEST_F(ToolkitRootTest, FrameRateComesFromThePreferenceOrTheSettings) {
    auto& config = KestruneTools::FrameRateSettings::instance();
    // The rest relies on these values in the shared settings, so the test stops here if they
    // differ.
    ASSERT_TRUE(config.defaultFPSEnabled);
    ASSERT_EQ(config.defaultFPS, 60);
    // 12 is neither the setting's 60 nor the preference's 30, so it shows plainly whether a root
    // has written the rate.
    engine::Application::SetTargetFrameRate(12);
    Boot(false);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    // A stored preference wins over the setting: 30 is applied although defaultFPS is still 60.
    engine::PlayerPrefs::SetInt("defaultFPSSet", 30);
    // The rate is applied while the component is being added, so no frame step is needed before
    // the check.
    SceneObject::Create("root2").AddComponent<KRTGameRoot>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);

    // With the setting off the root leaves the rate alone, even though the preference of 30 is
    // still stored, so 12 remains.
    config.defaultFPSEnabled = false;
    engine::Application::SetTargetFrameRate(12);
    SceneObject::Create("root3").AddComponent<KRTGameRoot>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 12);
    // The settings object is shared, so it and the frame rate are put back for the tests that
    // follow.
    config.defaultFPSEnabled = true;
    engine::Application::SetTargetFrameRate(60);
}

}  // namespace
}  // namespace coretest
