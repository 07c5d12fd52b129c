// Scene components of the casual-game utilities: the object selector (checked index, seeded
// random pick), the jiggle and spin tweens over frames, and the rewarded-ad button blocker.
#include "tests/engine/EngineFixture.h"
#include "platform/base/Random.h"
#include "platform/ui/Core/CanvasGroup.h"
#include "toolkit/HcUtils/AdButtonBlocker.h"
#include "toolkit/HcUtils/BrodixAdButtonBlocker.h"
#include "toolkit/HcUtils/ObjectSelector.h"
#include "toolkit/HcUtils/TweenJiggle.h"
#include "toolkit/HcUtils/TweenSpinning.h"

#include <cmath>
#include <set>
#include <vector>

using namespace HcUtils;

namespace {

class SceneComponents : public enginetest::EngineTest {
protected:
    // Three alternatives and a selector added inactive, so its index and list are set before
    // its creation.
    ObjectSelector& MakeSelector(int index, int count = 3) {
        // Each call builds a new holder and alternatives and leaves the earlier ones in the scene,
        // which is why the tests read the result through the returned selector and Active().
        engine::SceneObject& holder = engine::SceneObject::Create("Selector");
        holder.SetActive(false);
        auto& s = holder.AddComponent<ObjectSelector>();
        s.index = index;
        // Emptied first, so that Active() reports on the latest selector's alternatives and not on
        // those of an earlier call.
        objects.clear();
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& o = engine::SceneObject::Create("Alt" + std::to_string(i), &holder.transform());
            objects.push_back(&o);
            s.objects.emplace_back(&o);
        }
        // The choice is made during this activation: the tests read the index and the active flags
        // right after it, without stepping a frame.
        holder.SetActive(true);
        return s;
    }
    // Reads each object's own flag in creation order, so position i of the result stands for index
    // i of the selector.
    std::vector<bool> Active() const {
        std::vector<bool> a;
        for (auto* o : objects) a.push_back(o->activeSelf());
        return a;
    }
    std::vector<engine::SceneObject*> objects;
};

// Index 7 with three objects gives 7 % 3 = 1, so the second one is active, and 3 wraps round to
// the first. The selector also writes the reduced index back to its field.
TEST_F(SceneComponents, ObjectSelectorTakesTheIndexModuloTheCount) {
    struct Case {
        int index;
        std::vector<bool> active;
    } cases[] = {{7, {false, true, false}}, {0, {true, false, false}}, {2, {false, false, true}}, {3, {true, false, false}}};
    for (const Case& c : cases) {
        ObjectSelector& s = MakeSelector(c.index);
        EXPECT_EQ(Active(), c.active) << c.index;
        EXPECT_EQ(s.index, c.index % 3);
    }
}

TEST_F(SceneComponents, ObjectSelectorPicksEveryAlternativeAtRandom) {
    // Seeded once, before the loop: the run is repeatable, while seeding inside the loop would
    // give the same pick 60 times.
    engine::Random::Seed(1234);
    std::set<int> picked;
    for (int i = 0; i < 60; ++i) {
        // -1 asks for a random pick, and the picked index then replaces it in the field.
        ObjectSelector& s = MakeSelector(-1);
        ASSERT_GE(s.index, 0);
        ASSERT_LT(s.index, 3);
        picked.insert(s.index);
        int active = 0;
        for (bool a : Active()) active += a ? 1 : 0;
        EXPECT_EQ(active, 1);
    }
    // With even picks, the chance that 60 draws miss one of three values is about 3 * (2/3)^60, or
    // 1 in 10^10.
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
}

TEST_F(SceneComponents, ObjectSelectorWithoutObjectsDoesNothing) {
    ObjectSelector& s = MakeSelector(-1, 0);
    // With nothing to pick from, the request for a random index ends as 0 and does not stay at -1.
    EXPECT_EQ(s.index, 0);
    MakeSelector(5, 0);  // no division by an empty list
}

TEST_F(SceneComponents, JiggleGoesOutAlongItsOffsetAndBack) {
    for (bool easeOut : {false, true}) {
        engine::SceneObject& o = engine::SceneObject::Create("Jiggly");
        o.transform().SetPosition({1, 2, 3});
        // Inactive while the fields are set, because the tween takes its start position from the
        // target on activation.
        o.SetActive(false);
        auto& t = o.AddComponent<TweenJiggle>();
        t.target = &o.transform();
        t.jiggle = {0, 2, 0};
        t.easeOut = easeOut;
        t.duration = 1.0f;
        o.SetActive(true);
        EXPECT_EQ(t.startPosition, glm::vec3(1, 2, 3));
        t.PlayOnce();
        Steps(16);  // the tween starts and runs 15 frames: a quarter of its cycle
        // A quarter of the cycle is half way out, so p is about 0.5. One frame moves p by 2/60 =
        // 0.033, so the tolerance allows for a start one frame early or late.
        const float p = KestruneTools::UI::TweenInTime::TriangleProgress(t.elapsed, t.duration);
        ASSERT_NEAR(p, 0.5f, 0.04f);
        // The expected offset is worked out from the tween's real elapsed time, so the check can
        // be tight. At p = 0.5 the height is 2 + 2 * 0.5 = 3 without easing and 2 + 2 * 0.707 =
        // 3.41 with it.
        const float a = easeOut ? std::sin(p * 3.14159265f / 2.0f) : p;
        EXPECT_NEAR(o.transform().position().y, 2.0f + 2.0f * a, 1e-4f) << easeOut;
        EXPECT_FLOAT_EQ(o.transform().position().x, 1.0f);
        Steps(60);  // the cycle is over: back at the start
        EXPECT_NEAR(o.transform().position().y, 2.0f, 1e-4f);
    }
}

TEST_F(SceneComponents, SpinningTurnsAtItsRatePerSecond) {
    engine::SceneObject& o = engine::SceneObject::Create("Spinner");
    auto& t = o.AddComponent<TweenSpinning>();
    t.target = &o.transform();
    t.rotation = {0, 0, 90};
    // The rate does not depend on the duration: 90 degrees spread over these 10 s would give 4.5
    // in half a second, not 45. The 40 frames also stay within the first loop.
    t.duration = 10.0f;
    t.PlayLooped();
    Steps(10);
    const float before = o.transform().eulerAngles().z;
    Steps(30);  // half a second
    const float after = o.transform().eulerAngles().z;
    // Adding 360 before the remainder keeps the difference right across the wrap: from 350 to 35
    // is -315, which becomes 45.
    const float turned = std::fmod(after - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 45.0f, 1e-2f);
}

// Replaces both questions the blocker asks with plain flags, so that a test can change the answers
// between frames.
class UnavailableBlocker : public AdButtonBlocker {
public:
    bool available = false;
    bool loaded = true;
    bool RewardedAvailable() const override { return available; }
    bool GameLoaded() const override { return loaded; }
};

TEST_F(SceneComponents, AdButtonBlockerFollowsRewardedAvailability) {
    engine::SceneObject& button = engine::SceneObject::Create("RvButton");
    auto& group = button.AddComponent<ui::CanvasGroup>();
    engine::SceneObject& marker = engine::SceneObject::Create("NotAvailable");
    button.SetActive(false);
    auto& blocker = button.AddComponent<UnavailableBlocker>();
    blocker.notAvailableParent = &marker;
    blocker.loaded = false;
    button.SetActive(true);
    // The test never assigns the group: the blocker has found it on its own object by the end of
    // the activation.
    EXPECT_EQ(blocker.canvasGroup.get(), &group);
    Steps(2);
    EXPECT_TRUE(group.interactable);  // the game has not loaded: nothing changes
    EXPECT_TRUE(marker.activeSelf());
    blocker.loaded = true;
    Steps(1);
    EXPECT_FALSE(group.interactable);
    EXPECT_TRUE(marker.activeSelf());
    blocker.available = true;
    Steps(1);
    EXPECT_TRUE(group.interactable);
    EXPECT_FALSE(marker.activeSelf());

    // The game's blocker keeps the button usable.
    engine::SceneObject& other = engine::SceneObject::Create("Other");
    auto& otherGroup = other.AddComponent<ui::CanvasGroup>();
    // Starts as false, so that a true value afterwards must have been written by the blocker.
    otherGroup.interactable = false;
    other.AddComponent<BrodixAdButtonBlocker>();
    Steps(2);
    EXPECT_TRUE(otherGroup.interactable);
}

}  // namespace
