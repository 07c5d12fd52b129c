// The skin setter against a fake skins controller, the joystick-to-character bridge with a
// fake character, and the ragdoll over real 2D bodies.
#include "tests/support/ErrorLog.h"
#include "tests/ui/UiFixture.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/HcUtils/Characters/CharacterSkinSetter.h"
#include "toolkit/HcUtils/Characters/JoystickCharacterController.h"
#include "toolkit/HcUtils/Characters/SimpleRagdoll.h"
#include "toolkit/Input/Joystick.h"

#include <vector>

using engine::InputScript;
using engine::TouchPhase;
using namespace HcUtils;

namespace {

// Drives a skin setter, a joystick bridge and a ragdoll through hand-made doubles and reads back
// what they recorded. The skin tests count subscriptions on a fake controller and keep the history
// of indexes a look receives. The joystick tests send scripted pointer events through the stick
// and the bridge into a recording character. The ragdoll test calls its component directly and
// steps no frames. References are assigned before the frame, activation or call that reads them.
class FakeSkinController : public ISkinController {
public:
    int skin = 2;
    int subscribes = 0, unsubscribes = 0;
    engine::Event<int> activated;
    engine::EventHandle Subscribe(std::function<void(int)> callback) override {
        ++subscribes;
        return activated.Add(std::move(callback));
    }
    void Unsubscribe(engine::EventHandle handle) override {
        ++unsubscribes;
        activated.Remove(handle);
    }
    // The index is stored before the event is raised, so a listener that asks GetSkinInd during
    // the call already gets the new skin.
    void InvokeSkinActivated(int ind) override {
        skin = ind;
        activated.Invoke(ind);
    }
    int GetSkinInd() const override { return skin; }
};

class HandLook : public engine::Component, public ISkinSettable {
public:
    std::vector<int> shown;
    void SetSkin(int ind) override { shown.push_back(ind); }
};

// Implements neither ISkinSettable nor IControllable, which makes it the wrong kind of target for
// both the skin setter and the joystick bridge.
class PlainComponent : public engine::Component {};

class TestSkinSetter : public CharacterSkinSetter {
public:
    ISkinController* source = nullptr;
    ISkinController* controller() const override { return source; }
};

class SkinSetter : public enginetest::EngineTest {
protected:
    // The fields are filled in after AddComponent, which works because the setter does nothing
    // with them until its first frame. A caller has to step the engine after Make before it
    // expects a skin or a subscription.
    TestSkinSetter& Make(engine::Component* skin, ISkinController* source) {
        engine::SceneObject& o = engine::SceneObject::Create("Hand");
        auto& s = o.AddComponent<TestSkinSetter>();
        s.skin = skin;
        s.source = source;
        return s;
    }
    FakeSkinController controller;
};

TEST_F(SkinSetter, ShowsTheControllersSkinAndFollowsActivationsUntilDestroyed) {
    auto& look = engine::SceneObject::Create("Look").AddComponent<HandLook>();
    TestSkinSetter& setter = Make(&look, &controller);
    EXPECT_TRUE(look.shown.empty());  // nothing before its first frame
    eng->Step();
    EXPECT_EQ(look.shown, std::vector<int>{2});
    EXPECT_EQ(controller.subscribes, 1);
    EXPECT_EQ(setter.skinController(), &controller);
    controller.InvokeSkinActivated(5);
    EXPECT_EQ(look.shown, (std::vector<int>{2, 5}));
    setter.SetSkin(1);
    EXPECT_EQ(look.shown, (std::vector<int>{2, 5, 1}));

    engine::Destroy(&setter.gameObject());
    // The step carries the destruction through, so the unsubscription can be counted; activation 7
    // then finds no listener and the history keeps its three entries.
    eng->Step();
    EXPECT_EQ(controller.unsubscribes, 1);
    controller.InvokeSkinActivated(7);
    EXPECT_EQ(look.shown, (std::vector<int>{2, 5, 1}));
}

TEST_F(SkinSetter, StaysInertWithoutEitherInterface) {
    auto& plain = engine::SceneObject::Create("Plain").AddComponent<PlainComponent>();
    auto& look = engine::SceneObject::Create("Look").AddComponent<HandLook>();
    // Each case breaks one requirement: a skin that cannot be set, a missing controller, and no
    // skin at all. In the second the look itself is usable, yet SetSkin(4) must not reach it, so a
    // setter needs both halves before it does anything.
    struct Case {
        engine::Component* skin;
        ISkinController* source;
    } cases[] = {{&plain, &controller}, {&look, nullptr}, {nullptr, &controller}};
    for (const Case& c : cases) {
        TestSkinSetter& s = Make(c.skin, c.source);
        eng->Step();
        EXPECT_EQ(s.skinController(), nullptr);
        s.SetSkin(4);  // no skin to set
    }
    EXPECT_EQ(controller.subscribes, 0);
    EXPECT_TRUE(look.shown.empty());
    CharacterSkinSetter& base = engine::SceneObject::Create("Base").AddComponent<CharacterSkinSetter>();
    base.skin = &look;
    eng->Step();
    EXPECT_EQ(base.skinController(), nullptr);  // the base names no controller
}

class FakeCharacter : public engine::Component, public IControllable {
public:
    std::vector<glm::vec2> dirs;
    int ends = 0;
    engine::Event<bool> canControl;
    void OnDragged(glm::vec2 dir) override { dirs.push_back(dir); }
    void OnDragEnded() override { ++ends; }
    engine::Event<bool>& CanControlChanged() override { return canControl; }
};

class JoystickControl : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        ui::Image& area = MakeImage(MakeCanvas(), "Stick", {0, 0}, {600, 600});
        stick = &area.gameObject().AddComponent<KestruneTools::Joystick>();
        stick->isFixed = true;
        stick->maxDistance = 100;
        stick->keyboard = false;
        character = &engine::SceneObject::Create("Hero").AddComponent<FakeCharacter>();
        engine::SceneObject& o = engine::SceneObject::Create("Bridge");
        o.SetActive(false);  // the target is set before its creation
        bridge = &o.AddComponent<JoystickCharacterController>();
        bridge->target = character;
        o.SetActive(true);
        Steps(1);
    }
    // One touch goes down at the centre, stands at +20 and then +50 on the y axis, and is lifted
    // there. The script covers frames 0 to 3, and the fifth step leaves one to spare. Each call
    // replays the same movement, so one drag can be compared with the next.
    void Drag() {
        auto s = std::make_shared<InputScript>();
        s->Pointer(0, 0, TouchPhase::Began, centre)
            .Pointer(1, 0, TouchPhase::Moved, centre + glm::vec2(0, 20))
            .Pointer(2, 0, TouchPhase::Moved, centre + glm::vec2(0, 50))
            .Pointer(3, 0, TouchPhase::Ended, centre + glm::vec2(0, 50));
        engine::Input::RunScript(s);
        Steps(5);
    }
    KestruneTools::Joystick* stick = nullptr;
    FakeCharacter* character = nullptr;
    JoystickCharacterController* bridge = nullptr;
    const glm::vec2 centre{540, 960};
};

TEST_F(JoystickControl, StickDirectionReachesTheCharacterOnlyWhileItMayBeControlled) {
    EXPECT_EQ(bridge->controllable(), character);
    Drag();
    EXPECT_TRUE(character->dirs.empty());  // not controllable yet

    character->canControl.Invoke(true);
    EXPECT_TRUE(bridge->CanControl());
    Drag();
    ASSERT_FALSE(character->dirs.empty());
    EXPECT_NEAR(character->dirs.back().y, 0.5f, 1e-4f);  // the stick direction, 50 of 100
    EXPECT_EQ(character->ends, 1);

    character->canControl.Invoke(false);
    // Counted after control is withdrawn, so any direction the next drag lets through would show
    // as growth; the end of that drag must not be passed on either.
    const std::size_t before = character->dirs.size();
    Drag();
    EXPECT_EQ(character->dirs.size(), before);
    EXPECT_EQ(character->ends, 1);
}

TEST_F(JoystickControl, RelativeOffsetHandsOnThePointerMovement) {
    bridge->relativeOffset = true;
    bridge->SetCanControl(true);
    // A second subscription would deliver each movement twice and bring the sum below to 60
    // instead of 30.
    bridge->SetCanControl(true);  // no change: subscribed once
    Drag();
    ASSERT_GE(character->dirs.size(), 2u);
    // The last move runs from +20 to +50, hence 30. As the sum is also 30, the earlier entries add
    // up to zero: the first 20 only start the drag and are not handed on.
    EXPECT_EQ(character->dirs.back(), glm::vec2(0, 30));
    glm::vec2 sum{0};
    for (glm::vec2 d : character->dirs) sum += d;
    EXPECT_EQ(sum, glm::vec2(0, 30));  // from the drag's start at +20
}

TEST_F(JoystickControl, ControlWithoutAJoystickIsReported) {
    engine::Destroy(&stick->gameObject());
    Steps(1);
    testsupport::ErrorLog errors;
    bridge->SetCanControl(true);
    EXPECT_EQ(errors.count(), 1);
    // Giving up control and destroying the bridge must also work when no joystick was found;
    // nothing is asserted, the test only has to run through.
    bridge->SetCanControl(false);
    engine::Destroy(&bridge->gameObject());
    Steps(1);
}

TEST_F(JoystickControl, ATargetWithoutTheInterfaceIsNeverSteered) {
    engine::SceneObject& o = engine::SceneObject::Create("Other");
    o.SetActive(false);
    auto& other = o.AddComponent<JoystickCharacterController>();
    other.target = &o.AddComponent<PlainComponent>();
    o.SetActive(true);
    EXPECT_EQ(other.controllable(), nullptr);
    other.SetCanControl(true);
    // The fixture's bridge was never given control and the other one has no controllable target,
    // so this drag reaches nobody. The direct calls after it must also cope with the null target.
    Drag();
    other.OnDragged({1, 1});
    other.OnDragEnded();
    EXPECT_TRUE(character->dirs.empty());
}

class Ragdoll : public enginetest::EngineTest {};

TEST_F(Ragdoll, SetPairsBodiesWithTheModelAndActivateThrowsThem) {
    engine::SceneObject& model = engine::SceneObject::Create("Model");
    engine::SceneObject& modelArm = engine::SceneObject::Create("Arm", &model.transform());
    modelArm.transform().SetPosition({3, 4, 0});
    engine::SceneObject& root = engine::SceneObject::Create("Ragdoll");
    engine::SceneObject& arm = engine::SceneObject::Create("Arm", &root.transform());
    engine::SceneObject& leg = engine::SceneObject::Create("Leg", &root.transform());
    for (engine::SceneObject* part : {&arm, &leg}) {
        part->AddComponent<physics::Rigidbody2D>();
        part->AddComponent<physics::BoxCollider2D>();
    }
    auto& ragdoll = root.AddComponent<SimpleRagdoll>();
    ragdoll.baseTransform = &model.transform();
    ragdoll.hips = &arm.transform();
    ragdoll.Set();
    ASSERT_EQ(ragdoll.rigidbodies.size(), 2u);
    ASSERT_EQ(ragdoll.colliders.size(), 2u);
    // Entries line up by part: 0 is the arm, 1 the leg. A part without a namesake in the model
    // keeps an empty entry, so the indexes stay aligned.
    EXPECT_EQ(ragdoll.baseBarts[0].get(), &modelArm.transform());
    EXPECT_FALSE(ragdoll.baseBarts[1]);  // no "Leg" in the model
    EXPECT_EQ(ragdoll.rigidbodies[0]->bodyType(), physics::RigidbodyType2D::Kinematic);
    EXPECT_FALSE(ragdoll.colliders[0]->enabled());
    EXPECT_FALSE(ragdoll.Active());

    testsupport::ErrorLog errors;
    ragdoll.Activate({2, 0, 0});
    EXPECT_TRUE(ragdoll.Active());
    EXPECT_EQ(errors.count(), 1);  // the leg had no model part
    EXPECT_TRUE(ragdoll.colliders[0]->enabled());
    EXPECT_EQ(ragdoll.rigidbodies[0]->bodyType(), physics::RigidbodyType2D::Dynamic);
    EXPECT_EQ(arm.transform().position(), glm::vec3(3, 4, 0));
    EXPECT_NEAR(ragdoll.rigidbodies[0]->velocity().x, 2.0f, 1e-5f);
    // The leg is thrown with the same velocity as the arm: a missing model part costs one error
    // but does not stop the throw.
    EXPECT_NEAR(ragdoll.rigidbodies[1]->velocity().x, 2.0f, 1e-5f);
    EXPECT_EQ(ragdoll.HipsPosition(), arm.transform().localPosition());
}

}  // namespace
