#pragma once
// Shared fixture of the closet pieces' tests: a fresh engine with tweens on the test clock
// (60 frames a second) and a portrait screen, the component types registered, a closet host
// that records what the pieces ask of it, the closet camera of the shipped template, and
// helpers that build toys from the shipped toy template and step scripted touches.
#include "game/App/Closet/ClosetAds.h"
#include "game/App/Closet/IToysClosetHost.h"
#include "game/App/Closet/RegisterClosetTypes.h"
#include "game/App/Closet/ToysClosetCamera.h"
#include "game/App/Closet/ToysClosetFloor.h"
#include "game/App/Closet/ToysClosetStar.h"
#include "game/App/Closet/ToysClosetToy.h"
#include "game/App/Closet/ToysClosetUnlockButton.h"
#include "game/App/Level/RegisterLevelTypes.h"
#include "game/Sewing/SewingRegistration.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RegisterUiComponents.h"
#include "tests/ui/UiFixture.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace closettest {

// Records the closet calls of the pieces.
class RecordingHost : public engine::Component, public Brodix::IToysClosetHost {
public:
    float floorHeight = 8.9f;
    std::vector<int> lastPlayed;          // hash codes, in order
    std::vector<std::string> calls;       // "counter pulse", "started <index>"
    std::vector<int> counterFrames;       // frame numbers of the counter updates
    int frame = 0;

    void SetLastPlayedToyHashcode(int hashcode, bool) override { lastPlayed.push_back(hashcode); }
    void OnToyLevelStarted(Brodix::ToysClosetToy& toy) override { calls.push_back(fmt::format("started {0}", toy.toyIndex)); }
    void UpdateStarsCounter(bool pulse, bool calcOnlyActiveStars, bool unlockIfCan) override {
        calls.push_back(fmt::format("counter {0}{1}{2}", pulse, calcOnlyActiveStars, unlockIfCan));
        counterFrames.push_back(frame);
    }
    float FloorHeight() const override { return floorHeight; }

protected:
    void Update() override { ++frame; }
};

class ClosetTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreen(540, 960);
        tween::TweenManager::Instance().AttachTo(*eng);
        reflect::Registry& registry = reflect::Registry::Default();
        render::RegisterRenderComponents(registry);
        ui::RegisterUiComponents(registry);
        Sewing::RegisterSewingTypes(registry);
        Brodix::RegisterLevelTypes(registry);
        Brodix::RegisterClosetTypes(registry);
        Brodix::ClosetAds::rewardedShow = nullptr;
        engine::SceneObject& hostObject = engine::SceneObject::Create("Closet");
        host = &hostObject.AddComponent<RecordingHost>();
        Brodix::IToysClosetHost::SetCurrent(host, host);
    }
    void TearDown() override {
        Brodix::IToysClosetHost::ClearCurrent(host);
        Brodix::ClosetAds::rewardedShow = nullptr;
        tween::TweenManager::Instance().KillAll();
        UiTest::TearDown();
    }

    Brodix::ToysClosetCamera& MakeCamera() {
        engine::SceneObject* o = engine::Instantiate(engine::Resources::LoadTemplate("templates/Closet/ClosetCamera"));
        EXPECT_NE(o, nullptr);
        return *o->GetComponent<Brodix::ToysClosetCamera>();
    }
    // A toy of the shipped toy template, set up for `level` (a shipped level's name).
    Brodix::ToysClosetToy& MakeToy(Brodix::ToysClosetCamera* camera, const std::string& level, int index, bool locked,
                                   int stars, bool bonus, glm::vec3 position = glm::vec3(0.0f)) {
        engine::SceneObject* o = engine::Instantiate(engine::Resources::LoadTemplate("templates/Closet/ClosetToy"));
        EXPECT_NE(o, nullptr);
        o->transform().SetPosition(position);
        auto* toy = o->GetComponent<Brodix::ToysClosetToy>();
        toy->Init(engine::Resources::LoadTemplate("templates/levels/" + level), camera, index, locked, stars, bonus);
        return *toy;
    }
    static bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }

    // One finger: down, then each point in turn (one a frame), then up at the last point.
    void Swipe(const std::vector<glm::vec2>& points) {
        engine::Input::InjectPointer(0, engine::TouchPhase::Began, points.front());
        Steps(1);
        for (std::size_t i = 1; i < points.size(); ++i) {
            engine::Input::InjectPointer(0, engine::TouchPhase::Moved, points[i]);
            Steps(1);
        }
        engine::Input::InjectPointer(0, engine::TouchPhase::Ended, points.back());
        Steps(1);
    }

    RecordingHost* host = nullptr;
};

}  // namespace closettest
