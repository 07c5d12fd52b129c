// Scene-object helpers: safe forms on destroyed objects, hierarchy lookups, destruction order,
// screen shape, timed moves and clip fitting.
#include "tests/engine/EngineFixture.h"
#include "platform/engine/Application.h"
#include "toolkit/core/AnimUtils.h"
#include "toolkit/core/SceneObjectUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace Utils = KestruneTools::Utils;
using engine::SceneObject;
using KestruneTools::AnimUtils;

namespace {

class Mover : public engine::Component {
public:
    engine::Routine Move(glm::vec3 to, float seconds) { co_await Utils::MovingTo(transform(), to, seconds); }
    engine::Routine Scale(engine::Transform* t) { co_await Utils::ScalingTo(*t, 3.0f, 1.0f); }
};

using SceneObjectUtilsTest = enginetest::EngineTest;

TEST_F(SceneObjectUtilsTest, SafeFormsDoNothingOnDestroyedObjects) {
    SceneObject& o = SceneObject::Create("Button");
    auto& rec = o.AddComponent<enginetest::Recorder>();
    engine::Ref<SceneObject> go = &o;
    engine::Ref<engine::Component> comp = &rec;
    Utils::SetActiveSafe(comp, false);
    EXPECT_FALSE(o.activeSelf());
    Utils::SetActiveSafe(go, true);
    EXPECT_TRUE(o.activeSelf());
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
    EXPECT_EQ(Utils::GetChild(root.transform(), "Price"), root.transform().GetChild(1));
    EXPECT_EQ(Utils::GetChild(root.transform(), "price"), nullptr);
    SceneObject& lone = SceneObject::Create("Lone");
    EXPECT_EQ(Utils::GetChild(lone.transform(), "Price"), nullptr);
    EXPECT_EQ(Utils::FullName(deep.transform()), "Shop.Panel.Price");
    EXPECT_EQ(Utils::FullName(root.transform()), "Shop");
    std::vector<std::string> order;
    Utils::IterateChildren(root, [&](SceneObject& o) { order.push_back(o.name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"Shop", "Panel", "Price", "Price"}));
}

TEST_F(SceneObjectUtilsTest, DestroyChildrenGoesFromTheLastToTheFirst) {
    for (bool immediate : {false, true}) {
        SceneObject& root = SceneObject::Create("List");
        for (const char* n : {"first", "second", "third"})
            SceneObject::Create(n, &root.transform()).AddComponent<enginetest::Recorder>(n);
        Take();
        if (immediate) {
            Utils::DestroyChildrenImmediate(root.transform());
        } else {
            Utils::DestroyChildren(root.transform());
            EXPECT_EQ(root.transform().childCount(), 3);  // deferred to the frame's end
            Steps(1);
        }
        std::vector<std::string> destroyed;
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
    for (Case c : {Case{540, 960, true}, Case{960, 540, false}, Case{700, 700, false}}) {
        engine::Application::SetScreenProvider([c] {
            engine::ScreenInfo s;
            s.width = c.w;
            s.height = c.h;
            return s;
        });
        EXPECT_EQ(Utils::IsVertical(), c.vertical) << c.w << "x" << c.h;
        EXPECT_EQ(Utils::IsHorizontal(), !c.vertical) << c.w << "x" << c.h;
    }
    engine::Application::SetScreenProvider({});
    using KestruneTools::ScreenOrientation;
    EXPECT_TRUE(Utils::IsVertical(ScreenOrientation::PortraitUpsideDown));
    EXPECT_FALSE(Utils::IsHorizontal(ScreenOrientation::AutoRotation));
    EXPECT_FALSE(Utils::IsVertical(ScreenOrientation::AutoRotation));
}

TEST_F(SceneObjectUtilsTest, MovingToFollowsTheProgressAndStopsQuietlyWhenTheObjectGoes) {
    engine::Time::SetFixedFrameDelta(0.25f);
    Steps(1);
    SceneObject& o = SceneObject::Create("Needle");
    auto& m = o.AddComponent<Mover>();
    m.StartRoutine(m.Move({4, 0, 0}, 1.0f));
    Steps(2);
    EXPECT_FLOAT_EQ(o.transform().position().x, 2.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(o.transform().position().x, 4.0f);

    SceneObject& host = SceneObject::Create("Host");
    auto& hm = host.AddComponent<Mover>();
    SceneObject& target = SceneObject::Create("Target");
    hm.StartRoutine(hm.Scale(&target.transform()));
    Steps(1);
    engine::DestroyImmediate(&target);
    EXPECT_NO_FATAL_FAILURE(Steps(4));
}

TEST(AnimUtilsTest, FitDurationRoundsLoopsHalfToEvenAndKeepsAtLeastOne) {
    struct Case {
        float duration;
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
        EXPECT_FLOAT_EQ(fps, static_cast<float>(c.notLooped + c.looped * c.loops) / c.duration) << c.looped;
    }
    auto [speed, loops] = AnimUtils::FitDuration(2.0f, 0.5f, 1.0f);
    EXPECT_EQ(loops, 2);  // 1.5 -> 2
    EXPECT_FLOAT_EQ(speed, 1.25f);
}

TEST(GetFilesTest, FindsMatchingFilesInSubFolders) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kt_files_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    for (const char* f : {"a.json", "sub/b.json", "c.txt", "sub/d.json.bak"}) std::ofstream(dir / f) << "x";
    auto files = Utils::GetFiles(dir.string(), "json");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(fs::path(files[0]).filename(), "a.json");
    EXPECT_EQ(fs::path(files[1]).filename(), "b.json");
    engine::LogCapture log;
    EXPECT_TRUE(Utils::GetFiles((dir / "none").string(), "json").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no folder"));
    fs::remove_all(dir);
}

}  // namespace
