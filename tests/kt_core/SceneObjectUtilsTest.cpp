// Scene-object helpers: safe forms on destroyed objects, hierarchy lookups, destruction order,
// screen shape, timed moves, subtree bounds, stopping bodies, animation calls and clip fitting.
#include "tests/engine/EngineFixture.h"
#include "platform/engine/Scene/Application.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/core/Scene/AnimUtils.h"
#include "toolkit/core/Scene/AssetsIterator.h"
#include "toolkit/core/Scene/SceneObjectUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace Utils = KestruneTools::Utils;
using engine::SceneObject;
using KestruneTools::AnimUtils;

namespace {

// Wraps the timed helpers in routines of a component, so that a test can start them with
// StartRoutine and drive them frame by frame.
class Mover : public engine::Component {
public:
    engine::Routine Move(glm::vec3 to, float seconds) { co_await Utils::MovingTo(transform(), to, seconds); }
    // The transform may belong to another object, which lets a test destroy the target while the
    // component running the routine lives on.
    engine::Routine Scale(engine::Transform* t) { co_await Utils::ScalingTo(*t, 3.0f, 1.0f); }
};

using SceneObjectUtilsTest = enginetest::EngineTest;

// Walks the active scene from its own destruction callback, when that scene is being unloaded.
class UnloadWalker : public engine::Component {
public:
    // Points to a variable of the test, which must set it before the component is destroyed and
    // keep it alive until then.
    int* result = nullptr;

protected:
    // Stores 1 if the walk was made and 0 if it was refused.
    void OnDestroy() override {
        *result = KestruneTools::AssetsIterator::IterateOpenedScene([](SceneObject&) {}) ? 1 : 0;
    }
};

TEST_F(SceneObjectUtilsTest, SafeFormsDoNothingOnDestroyedObjects) {
    SceneObject& o = SceneObject::Create("Button");
    auto& rec = o.AddComponent<enginetest::Recorder>();
    engine::Ref<SceneObject> go = &o;
    engine::Ref<engine::Component> comp = &rec;
    // Given a component, the helper switches the object that owns it.
    Utils::SetActiveSafe(comp, false);
    EXPECT_FALSE(o.activeSelf());
    Utils::SetActiveSafe(go, true);
    EXPECT_TRUE(o.activeSelf());
    // Destroys the object at once, not at the end of the frame, so both references already point
    // to something gone in the calls that follow.
    engine::DestroyImmediate(&o);
    int calls = 0;
    EXPECT_NO_THROW(Utils::SetActiveSafe(go, false));
    EXPECT_NO_THROW(Utils::SetActiveSafe(comp, true));
    Utils::Safe<engine::Component>(comp, [&](engine::Component&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneObjectUtilsTest, ChildLookupAndFullName) {
    SceneObject& root = SceneObject::Create("Shop");
    SceneObject& panel = SceneObject::Create("Panel", &root.transform());
    SceneObject& deep = SceneObject::Create("Price", &panel.transform());
    SceneObject::Create("Price", &root.transform());  // a direct child of the same name, later
    EXPECT_EQ(Utils::GetChild(panel.transform(), "Price"), &deep.transform());
    // Panel's child is met first in a depth-first walk, yet the direct child wins. Inside Panel
    // the deep one is found, so the search does go below the first level when it has to.
    EXPECT_EQ(Utils::GetChild(root.transform(), "Price"), root.transform().GetChild(1));
    // Names are compared with their case.
    EXPECT_EQ(Utils::GetChild(root.transform(), "price"), nullptr);
    SceneObject& lone = SceneObject::Create("Lone");
    EXPECT_EQ(Utils::GetChild(lone.transform(), "Price"), nullptr);
    EXPECT_EQ(Utils::FullName(deep.transform()), "Shop.Panel.Price");
    EXPECT_EQ(Utils::FullName(root.transform()), "Shop");
    std::vector<std::string> order;
    Utils::IterateChildren(root, [&](SceneObject& o) { order.push_back(o.name()); });
    // The walk includes the starting object and goes in pre-order, so the first "Price" is Panel's
    // child and the second is the direct one.
    EXPECT_EQ(order, (std::vector<std::string>{"Shop", "Panel", "Price", "Price"}));
}

TEST_F(SceneObjectUtilsTest, SetLayerRecursivelyReachesEveryDescendantOnly) {
    SceneObject& shop = SceneObject::Create("Shop");
    SceneObject& panel = SceneObject::Create("Panel", &shop.transform());
    SceneObject& price = SceneObject::Create("Price", &panel.transform());
    SceneObject& hidden = SceneObject::Create("Hidden", &shop.transform());
    hidden.SetActive(false);
    SceneObject& other = SceneObject::Create("Other");
    // Starting at Panel must leave its parent Shop on layer 0.
    Utils::SetLayerRecursively(panel, 5);
    EXPECT_EQ(shop.layer(), 0);
    EXPECT_EQ(panel.layer(), 5);
    EXPECT_EQ(price.layer(), 5);
    // 31 is accepted and 32 below is refused. The refused call leaves all four objects on 31.
    Utils::SetLayerRecursively(shop, 31);
    for (SceneObject* o : {&shop, &panel, &price, &hidden}) EXPECT_EQ(o->layer(), 31) << o->name();
    EXPECT_EQ(other.layer(), 0);

    engine::LogCapture log;
    Utils::SetLayerRecursively(shop, 32);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // once, not per object
    for (SceneObject* o : {&shop, &panel, &price, &hidden}) EXPECT_EQ(o->layer(), 31) << o->name();
}

TEST_F(SceneObjectUtilsTest, IterateOpenedSceneWalksTheActiveSceneInPreOrder) {
    SceneObject& shop = SceneObject::Create("Shop");
    SceneObject& panel = SceneObject::Create("Panel", &shop.transform());
    SceneObject::Create("Price", &panel.transform());
    SceneObject::Create("Title", &shop.transform());
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);  // inactive objects are visited too
    SceneObject::Create("Icon", &hidden.transform());
    SceneObject& kept = SceneObject::Create("Kept");
    engine::DontDestroyOnLoad(&kept);  // no longer in the active scene

    std::vector<std::string> order;
    EXPECT_TRUE(KestruneTools::AssetsIterator::IterateOpenedScene([&](SceneObject& o) { order.push_back(o.name()); }));
    EXPECT_EQ(order, (std::vector<std::string>{"Shop", "Panel", "Price", "Title", "Hidden", "Icon"}));

    // While the active scene is being unloaded it is not walked.
    int during = -1;
    SceneObject::Create("Walker").AddComponent<UnloadWalker>().result = &during;
    // The new scene is set up empty, which is why the last walk visits nothing and still returns
    // true.
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    Steps(2);
    EXPECT_EQ(during, 0);
    order.clear();
    EXPECT_TRUE(KestruneTools::AssetsIterator::IterateOpenedScene([&](SceneObject& o) { order.push_back(o.name()); }));
    EXPECT_TRUE(order.empty());
}

TEST_F(SceneObjectUtilsTest, DestroyChildrenGoesFromTheLastToTheFirst) {
    for (bool immediate : {false, true}) {
        SceneObject& root = SceneObject::Create("List");
        for (const char* n : {"first", "second", "third"})
            SceneObject::Create(n, &root.transform()).AddComponent<enginetest::Recorder>(n);
        // Called for its effect: lines recorded so far are taken out, leaving the next Take with
        // what the destruction adds.
        Take();
        if (immediate) {
            Utils::DestroyChildrenImmediate(root.transform());
        } else {
            // The children are still counted until the frame ends, so this branch needs a step
            // before the common checks below.
            Utils::DestroyChildren(root.transform());
            EXPECT_EQ(root.transform().childCount(), 3);  // deferred to the frame's end
            Steps(1);
        }
        std::vector<std::string> destroyed;
        // The recorder logs other events as well, so only the destruction lines are kept, in the
        // order they came.
        for (const auto& line : Take())
            if (line.ends_with(".OnDestroy")) destroyed.push_back(line);
        EXPECT_EQ(destroyed, (std::vector<std::string>{"third.OnDestroy", "second.OnDestroy", "first.OnDestroy"}));
        EXPECT_EQ(root.transform().childCount(), 0);
    }
}

TEST_F(SceneObjectUtilsTest, ScreenShapeAndOrientation) {
    struct Case {
        int w, h;
        bool vertical;
    };
    // A square screen counts as horizontal: vertical needs the height to be strictly greater than
    // the width.
    for (Case c : {Case{540, 960, true}, Case{960, 540, false}, Case{700, 700, false}}) {
        // The case is captured by value because the provider stays installed after this pass of
        // the loop has ended.
        engine::Application::SetScreenProvider([c] {
            engine::ScreenInfo s;
            s.width = c.w;
            s.height = c.h;
            return s;
        });
        EXPECT_EQ(Utils::IsVertical(), c.vertical) << c.w << "x" << c.h;
        EXPECT_EQ(Utils::IsHorizontal(), !c.vertical) << c.w << "x" << c.h;
    }
    // Removes the provider, so that later tests do not run with the last 700 x 700 screen.
    engine::Application::SetScreenProvider({});
    using KestruneTools::ScreenOrientation;
    EXPECT_TRUE(Utils::IsVertical(ScreenOrientation::PortraitUpsideDown));
    // Automatic rotation counts as neither horizontal nor vertical, so the two answers are not
    // opposites when an orientation is passed in.
    EXPECT_FALSE(Utils::IsHorizontal(ScreenOrientation::AutoRotation));
    EXPECT_FALSE(Utils::IsVertical(ScreenOrientation::AutoRotation));
}

TEST_F(SceneObjectUtilsTest, MovingToFollowsTheProgressAndStopsQuietlyWhenTheObjectGoes) {
    // With frames of a quarter second, the one-second move takes four of them: after two, x is
    // half of 4, and after four it is at the end.
    engine::Time::SetFixedFrameDelta(0.25f);
    Steps(1);
    SceneObject& o = SceneObject::Create("Needle");
    auto& m = o.AddComponent<Mover>();
    m.StartRoutine(m.Move({4, 0, 0}, 1.0f));
    Steps(2);
    EXPECT_FLOAT_EQ(o.transform().position().x, 2.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(o.transform().position().x, 4.0f);

    // The routine runs on Host and scales Target. Destroying only Target leaves the routine
    // running with its transform gone, which is the case to be checked.
    SceneObject& host = SceneObject::Create("Host");
    auto& hm = host.AddComponent<Mover>();
    SceneObject& target = SceneObject::Create("Target");
    hm.StartRoutine(hm.Scale(&target.transform()));
    Steps(1);
    engine::DestroyImmediate(&target);
    // Four more frames go past the end of the one-second scaling, so the routine has time to
    // notice the loss.
    EXPECT_NO_FATAL_FAILURE(Steps(4));
}

TEST(AnimUtilsTest, FitDurationRoundsLoopsHalfToEvenAndKeepsAtLeastOne) {
    struct Case {
        float duration;
        // Frame counts: the part played once, and the part that is repeated.
        int notLooped, looped;
        int loops;
    };
    const Case cases[] = {
        {2, 10, 20, 2},   // 2.5 -> 2
        {2, 10, 40, 1},   // 1.25 -> 1
        {2, 0, 8, 8},     // 7.5 -> 8
        {2, 10, 200, 1},  // 0.25 -> 0 -> at least 1
    };
    for (const Case& c : cases) {
        auto [fps, loops] = AnimUtils::FitDurationFPS(c.duration, c.notLooped, c.looped);
        EXPECT_EQ(loops, c.loops) << c.looped;
        // The loop count comes first and the rate is then fitted to it. In the first case two
        // seconds hold 60 frames at 30 per second, so (60 - 10) / 20 = 2.5 loops, rounded to 2,
        // and the rate becomes (10 + 2 * 20) / 2 = 25.
        EXPECT_FLOAT_EQ(fps, static_cast<float>(c.notLooped + c.looped * c.loops) / c.duration) << c.looped;
    }
    // The same fitting with lengths in place of frame counts: (2 - 0.5) / 1 = 1.5 loops, rounded
    // to 2, and the speed is (0.5 + 2 * 1) / 2 = 1.25.
    auto [speed, loops] = AnimUtils::FitDuration(2.0f, 0.5f, 1.0f);
    EXPECT_EQ(loops, 2);  // 1.5 -> 2
    EXPECT_FLOAT_EQ(speed, 1.25f);
}

TEST_F(SceneObjectUtilsTest, BoundsWithChildrenCoverActiveRenderersOnly) {
    SceneObject& root = SceneObject::Create("Toy");
    root.transform().SetPosition({1, 1, 0});
    // With no renderer below the root, the bounds are a single point at the root's position, not
    // at the origin.
    EXPECT_EQ(Utils::GetBoundsWithChildren(root.transform()).size(), glm::vec3(0.0f));
    EXPECT_EQ(Utils::GetBoundsWithChildren(root.transform()).center(), glm::vec3(1, 1, 0));

    SceneObject& arm = SceneObject::Create("Arm", &root.transform());
    arm.transform().SetLocalPosition({4, 0, 0});
    auto& sprite = arm.AddComponent<render::SpriteRenderer>();
    sprite.sprite.fallbackSize = {2.0f, 2.0f};
    sprite.SetEnabled(false);  // a switched-off renderer on an active object still counts
    SceneObject& hidden = SceneObject::Create("Hidden", &arm.transform());
    // Placed far below, so that counting it by mistake would clearly move the lower edge.
    hidden.transform().SetLocalPosition({0, -50, 0});
    hidden.AddComponent<render::SpriteRenderer>();
    hidden.SetActive(false);

    // The root's own position, and the arm's 2 x 2 square around (5, 1).
    const render::Bounds b = Utils::GetBoundsWithChildren(root.transform());
    EXPECT_EQ(b.min, glm::vec3(1, 0, 0));
    EXPECT_EQ(b.max, glm::vec3(6, 2, 0));
    hidden.SetActive(true);
    // Once active it counts. Its centre is at y = 1 - 50 = -49 and the edge lies half a unit
    // lower.
    EXPECT_EQ(Utils::GetBoundsWithChildren(root.transform()).min.y, -49.5f);
}

TEST_F(SceneObjectUtilsTest, StopZeroesBothVelocities) {
    SceneObject& o = SceneObject::Create("Needle");
    auto& body = o.AddComponent<physics::Rigidbody2D>();
    body.SetVelocity({3, -2});
    body.SetAngularVelocity(90.0f);
    Utils::Stop(body);
    EXPECT_EQ(body.velocity(), glm::vec2(0.0f));
    EXPECT_EQ(body.angularVelocity(), 0.0f);
}

TEST_F(SceneObjectUtilsTest, AnimationCalls) {
    SceneObject& o = SceneObject::Create("Button");
    auto& anim = o.AddComponent<render::Animator>();
    anim.clips = {{"activate", 0.5f}, {"deactivate", 0.25f}};
    anim.Play("activate");

    // The middle argument is a fraction of the clip, not seconds: 0.5 is halfway through a clip
    // that lasts 0.25.
    Utils::UpdateShownAnimation("deactivate", 0.5f, anim);
    EXPECT_EQ(anim.currentClip()->name, "deactivate");
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.5f);
    EXPECT_TRUE(AnimUtils::IsPlaying(anim));
    // 1.0 is the end of the clip, so it is shown but no longer counts as playing.
    Utils::UpdateShownAnimation("activate", 1.0f, anim);
    EXPECT_FALSE(AnimUtils::IsPlaying(anim));
    o.SetActive(false);
    Utils::UpdateShownAnimation("deactivate", 0.0f, anim);  // inactive: left as it is
    EXPECT_EQ(anim.currentClip()->name, "activate");

    std::vector<std::string> names;
    AnimUtils::IterateClips(anim, [&](const render::AnimationClip& c) { names.push_back(c.name); });
    EXPECT_EQ(names, (std::vector<std::string>{"activate", "deactivate"}));
    const auto clips = Utils::GetClipsDict(anim);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips.at("deactivate").length, 0.25f);
    // A second clip with a name already in use cannot go into a dictionary keyed by name.
    // GetClipsDict throws instead of choosing one of them.
    anim.clips.push_back({"activate", 1.0f});
    EXPECT_THROW(Utils::GetClipsDict(anim), std::invalid_argument);
}

TEST(GetFilesTest, FindsMatchingFilesInSubFolders) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time from sharing a folder.
    const fs::path dir = fs::temp_directory_path() / ("kt_files_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    // "sub/d.json.bak" contains the wanted extension but does not end with it, so it must not be
    // found.
    for (const char* f : {"a.json", "sub/b.json", "c.txt", "sub/d.json.bak"}) std::ofstream(dir / f) << "x";
    auto files = Utils::GetFiles(dir.string(), "json");
    ASSERT_EQ(files.size(), 2u);
    // The order is checked too: the folder's own file comes before the one in the subfolder.
    EXPECT_EQ(fs::path(files[0]).filename(), "a.json");
    EXPECT_EQ(fs::path(files[1]).filename(), "b.json");
    engine::LogCapture log;
    // A missing folder gives an empty list and a logged error, not an exception. The log capture
    // is therefore set up just before this call.
    EXPECT_TRUE(Utils::GetFiles((dir / "none").string(), "json").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no folder"));
    fs::remove_all(dir);
}

}  // namespace
