// Closet toys on the shipped toy template with shipped levels: the set-up states, taps (a
// regular toy starts, locked and gift toys ask for their videos, a drag is no tap), the stars
// landing in sequence with the counter, the model copied from the level and fitted, the copy
// rule for inactive children, the material by stars, and every tween and delayed call ending
// with its object.
#include "tests/game_app_closet/ClosetPartsFixture.h"

#include "game/Sewing/Shapes/ClothShape.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/render/Outline/Outline.h"
#include "tests/support/ErrorLog.h"
#include "toolkit/core/Utils/Hashing.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Brodix::AdPlacement;
using Brodix::ToysClosetToy;
using closettest::ClosetTest;

// Tests make toys on the shipped template, tap or update them, step frames and read the result
// from the toy and from the host's recorded calls. Rewarded videos are replaced by a stub that
// records the placement asked for and either answers at once or keeps the callback for the test to
// run later.
class ToysClosetToyTest : public ClosetTest {
protected:
    void SetUp() override {
        ClosetTest::SetUp();
        camera = &MakeCamera();
        Brodix::ClosetAds::rewardedShow = [this](services::SdkCallback<bool> done, AdPlacement placement) {
            asked.push_back(placement);
            // A set answer runs the callback before the request returns, so a tap's whole effect
            // can be checked straight after ToyClick. An empty one moves the callback to pending,
            // which stands for a video still playing.
            if (answer) done.Run(*answer);
            else pending = std::move(done);
        };
    }
    // Every model renderer of the toy.
    static std::vector<render::MeshRenderer*> ModelRenderers(const ToysClosetToy& toy) {
        // Passing true includes renderers on inactive objects. A toy without a model gives an
        // empty list.
        return toy.model ? toy.model->GetComponentsInChildren<render::MeshRenderer>(true)
                         : std::vector<render::MeshRenderer*>{};
    }
    Brodix::ToysClosetCamera* camera = nullptr;
    std::vector<AdPlacement> asked;
    std::optional<bool> answer = true;
    services::SdkCallback<bool> pending;
};

TEST_F(ToysClosetToyTest, SetUpStates) {
    struct Row {
        bool locked;
        int stars;
        bool bonus;
        bool isLocked, question, lock, gift, ad, lockedParent, model;
        int activeStars;
    };
    // Stars win over the lock flag: the third row asks for a locked toy with 2 stars and gets an
    // unlocked one with its model. A played gift keeps its gift and ad icon but loses the locked
    // parent.
    const Row rows[] = {
        // locked stars bonus | IsLocked question lock gift ad lockedParent model | stars
        {false, 0, false, false, true, false, false, false, true, false, 0},  // question mark
        {true, 0, false, true, false, true, false, true, true, false, 0},     // padlock
        {true, 2, false, false, false, false, false, false, false, true, 2},  // played: locking needs no stars
        {false, 3, false, false, false, false, false, false, false, true, 3},
        {false, 0, true, false, false, false, true, true, true, false, 0},    // gift
        {true, 1, true, false, false, false, true, true, false, true, 1},     // a played gift shows its model
    };
    int index = 0;
    for (const Row& r : rows) {
        ToysClosetToy& toy = MakeToy(camera, "Level1", index++, r.locked, r.stars, r.bonus);
        const std::string where = fmt::format("locked {0} stars {1} bonus {2}", r.locked, r.stars, r.bonus);
        EXPECT_EQ(toy.IsLocked, r.isLocked) << where;
        EXPECT_EQ(Active(toy.questionModel), r.question) << where;
        EXPECT_EQ(Active(toy.lockModel), r.lock) << where;
        EXPECT_EQ(Active(toy.giftModel), r.gift) << where;
        EXPECT_EQ(Active(toy.adIcon), r.ad) << where;
        EXPECT_EQ(Active(toy._lockedParent), r.lockedParent) << where;
        EXPECT_EQ(toy.toyContainer->gameObject().activeSelf(), r.model) << where;
        EXPECT_EQ(toy.isToyInstantiated, r.model) << where;
        EXPECT_EQ(toy.ActiveStarsCount(), r.activeStars) << where;
        EXPECT_EQ(toy.StarsCount, r.stars) << where;
        // index was already raised by the MakeToy call, so the toy with index 0 is expected to
        // show 1.
        EXPECT_EQ(toy.levelNumber->text, fmt::format("{0}", index)) << where << ": numbered from 1";
        EXPECT_FALSE(Active(toy._playButton)) << where;
    }
    // The call-to-action glint runs until stopped.
    ToysClosetToy& toy = MakeToy(camera, "Level1", 9, false, 0, false);
    ASSERT_TRUE(toy.uiSpark);
    toy.PlaySpark();
    Steps(120);
    EXPECT_TRUE(toy.uiSpark->gameObject().activeSelf());
    // The spark object must go inactive within the call, with no frame stepped.
    toy.StopSpark();
    EXPECT_FALSE(toy.uiSpark->gameObject().activeSelf());
}

TEST_F(ToysClosetToyTest, TheToyIdIsTheHashOfItsLevelName) {
    ToysClosetToy& a = MakeToy(camera, "Level1", 0, false, 0, false);
    ToysClosetToy& b = MakeToy(camera, "Level2", 1, false, 0, false);
    EXPECT_EQ(a.GetHashCode(), KestruneTools::StringHash("Level1"));
    // The overload that takes a level template must agree with the toy's own id, so that a level
    // can be matched to its toy without creating one.
    EXPECT_EQ(ToysClosetToy::GetHashCode(engine::Resources::LoadTemplate("templates/levels/Level2")), b.GetHashCode());
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(ToysClosetToy::GetHashCode(nullptr), 0);
}

TEST_F(ToysClosetToyTest, TappingAskForTheRightVideoAndStartsOnlyWhenWatched) {
    struct Row {
        bool bonus, locked, watched, cameraLocked;
        std::optional<AdPlacement> video;
        bool starts;
    };
    // A gift asks for its video even when it is not locked. A locked camera wins over everything:
    // no video is asked for and nothing starts, even where the stub would have answered yes.
    const Row rows[] = {
        {false, false, false, false, std::nullopt, true},  // a regular unlocked toy starts at once
        {false, true, true, false, AdPlacement::closet_level_unlock_rv, true},
        {false, true, false, false, AdPlacement::closet_level_unlock_rv, false},
        {true, false, true, false, AdPlacement::specialLevel_rv, true},
        {true, false, false, false, AdPlacement::specialLevel_rv, false},
        {false, false, true, true, std::nullopt, false},  // playback: the camera is locked
        {false, true, true, true, std::nullopt, false},
    };
    int index = 0;
    for (const Row& r : rows) {
        asked.clear();
        host->calls.clear();
        host->lastPlayed.clear();
        // This is a set value even when false, so the stub answers at once in each row: false
        // means the video was not watched, not that it is still pending.
        answer = r.watched;
        camera->isLocked = r.cameraLocked;
        ToysClosetToy& toy = MakeToy(camera, "Level3", index++, r.locked, 0, r.bonus);
        const std::string where = fmt::format("bonus {0} locked {1} watched {2} camera locked {3}", r.bonus, r.locked,
                                              r.watched, r.cameraLocked);
        testsupport::ErrorLog errors;  // no levels controller here: its absence is logged
        toy.ToyClick();
        // The size is asserted, not just expected, because the next check reads the first element.
        ASSERT_EQ(asked.size(), r.video ? 1u : 0u) << where;
        if (r.video) {
            EXPECT_EQ(asked[0], *r.video) << where;
        }
        EXPECT_EQ(host->lastPlayed.size(), r.starts ? 1u : 0u) << where;
        EXPECT_EQ(host->calls, r.starts ? std::vector<std::string>{fmt::format("started {0}", toy.toyIndex)}
                                        : std::vector<std::string>{})
            << where;
        if (r.starts) {
            EXPECT_EQ(host->lastPlayed[0], toy.GetHashCode()) << where;
        }
        // A watched video unlocks a locked toy: its question mark shows.
        const bool unlocked = r.locked && r.watched && !r.cameraLocked;
        // In the second row the lock goes because the video was watched. In the last row the toy
        // stays locked although the answer would be true, because the locked camera stopped the
        // tap first.
        EXPECT_EQ(toy.IsLocked, r.locked && !unlocked) << where;
        // Gift toys are left out because they show the gift in place of the question mark.
        if (!r.bonus) {
            EXPECT_EQ(Active(toy.questionModel), !r.locked || unlocked) << where;
        }
    }
}

TEST_F(ToysClosetToyTest, AVideoAnswerAfterTheToyIsGoneIsDropped) {
    // With no answer set, the stub keeps the callback, which lets the test destroy the toy before
    // the video ends.
    answer.reset();
    ToysClosetToy& toy = MakeToy(camera, "Level3", 0, true, 0, false);
    toy.ToyClick();
    ASSERT_EQ(asked.size(), 1u);
    engine::Destroy(&toy.gameObject());
    // The frame lets the destruction take effect before the late answer arrives.
    Steps(1);
    // Run reports whether the callback was delivered. False shows that the toy's end cut it off,
    // so nothing touches the destroyed object.
    EXPECT_FALSE(pending.Run(true));
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(ToysClosetToyTest, ATapOnTheToyStartsItAndADragDoesNot) {
    ToysClosetToy& toy = MakeToy(camera, "Level2", 0, false, 0, false, {0.0f, 2.0f, 0.0f});
    // The point is taken 1.5 above the toy's origin, on its body, and projected to the screen, so
    // the test does not depend on the camera's framing.
    const glm::vec3 screen = camera->camera->WorldToScreenPoint(toy.transform().position() + glm::vec3(0, 1.5f, 0));
    const glm::vec2 on{screen.x, screen.y};
    testsupport::ErrorLog errors;
    // The finger ends where it began, so comparing only the first and last points would call this
    // a tap. The 40 and 80 pixel steps on the way must rule it out.
    Swipe({on, on + glm::vec2(0, 40), on + glm::vec2(0, 80), on});  // dragged away and back: a drag
    EXPECT_TRUE(host->calls.empty());
    Swipe({on + glm::vec2(500, 0), on + glm::vec2(500, 0)});  // beside the toy
    EXPECT_TRUE(host->calls.empty());
    // The finger slips by about 2.2 pixels, which must still count as a tap.
    Swipe({on, on + glm::vec2(1, 2)});  // a tap
    EXPECT_EQ(host->calls, std::vector<std::string>{"started 0"});
}

TEST_F(ToysClosetToyTest, AFirstWinGrowsTheToyThenLandsItsStarsInSequence) {
    ToysClosetToy& toy = MakeToy(camera, "Level1", 0, false, 0, false);
    bool bounced = false, landed = false;
    int landedFrame = -1;
    toy.Unlock(false);
    EXPECT_FLOAT_EQ(toy.toyContainer->localScale().x, 0.001f) << "unlocked without animation: not shown yet";
    // The stars are started from the bounce's completion, so none can begin to fall while the toy
    // is still growing.
    toy.Unlock(true, [&] {
        bounced = true;
        toy.UpdateStars(3, false, [&] {
            landed = true;
            landedFrame = host->frame;
        });
    });
    const float bounceTime = toy.bounce1Duration + toy.bounce2Duration + toy.bounce3Duration;
    // The durations are in seconds and the frames run at 60 a second. The two extra frames absorb
    // rounding over the three bounces.
    Steps(static_cast<int>(bounceTime * 60.0f) + 2);
    ASSERT_TRUE(bounced);
    EXPECT_FLOAT_EQ(toy.toyContainer->localScale().x, toy.bounce3Scale);
    // A star becomes active when it lands, not when its fall starts.
    EXPECT_EQ(toy.ActiveStarsCount(), 0);
    const int bouncedFrame = host->frame;
    // The sequence needs about 30 + 18 + 18 = 66 frames: the first fall and then two gaps of 0.3
    // s. 120 leaves room to spare.
    Steps(120);
    ASSERT_TRUE(landed);
    EXPECT_EQ(toy.ActiveStarsCount(), 3);
    EXPECT_EQ(toy.StarsCount, 3);
    ASSERT_EQ(host->counterFrames.size(), 3u) << "one counter update, pulsing and unlocking, per star";
    EXPECT_EQ(host->calls[0], "counter truetruetrue");
    for (int k = 1; k < 3; ++k) EXPECT_NEAR(host->counterFrames[k] - host->counterFrames[k - 1], 18, 1) << "0.3 s apart";
    EXPECT_NEAR(host->counterFrames[0] - bouncedFrame, 30, 2) << "the first lands after its 0.5 s fall";
    // The completion runs in the same frame as the last landing, with no delay after it.
    EXPECT_EQ(landedFrame, host->counterFrames[2]);
    // The landing must leave the star fully opaque, back in its own plane and at its original
    // scale, with nothing left over from the fall.
    for (const auto& star : toy.stars) {
        EXPECT_FLOAT_EQ(star->activeStar->color.a, 1.0f);
        EXPECT_NEAR(star->activeStar->transform().localPosition().z, 0.0f, 1e-5f);
        EXPECT_NEAR(star->activeStar->transform().localScale().x, star->startScale, 1e-5f);
    }
}

TEST_F(ToysClosetToyTest, ABetterReplayLandsOnlyTheNewStarsAndAForcedUpdateLandsAtOnce) {
    ToysClosetToy& toy = MakeToy(camera, "Level1", 0, false, 1, false);
    EXPECT_EQ(toy.ActiveStarsCount(), 1);
    int done = 0;
    // The toy already shows one star, so a target of one leaves nothing to animate. A caller
    // waiting on the completion would hang if it were skipped.
    toy.UpdateStars(1, false, [&] { ++done; });
    EXPECT_EQ(done, 1) << "nothing to land: the completion runs at once";
    toy.UpdateStars(3, false, [&] { ++done; });
    // Going from 1 star to 3 lands two, at about frames 30 and 48, so 90 frames cover both and the
    // completion.
    Steps(90);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(host->counterFrames.size(), 2u);
    ToysClosetToy& other = MakeToy(camera, "Level2", 1, false, 0, false);
    other.Unlock(false);
    // Checked without stepping a frame: forced stars must be active when the call returns.
    other.UpdateStars(2, true);
    EXPECT_EQ(other.ActiveStarsCount(), 2);
    EXPECT_EQ(host->counterFrames.size(), 2u) << "forced landings do not update the counter";
}

TEST_F(ToysClosetToyTest, TheModelOfAShippedLevelStandsOnTheContainerAndFitsMaxSize) {
    for (const std::string level : {"Level1", "Level4", "EasyLevel2"}) {
        // The toy stands away from the origin, so a model left at the world's centre would fail
        // the checks on x and y.
        ToysClosetToy& toy = MakeToy(camera, level, 0, false, 3, false, {3.0f, 5.0f, 0.0f});
        ASSERT_TRUE(toy.isToyInstantiated) << level;
        const auto renderers = ModelRenderers(toy);
        ASSERT_FALSE(renderers.empty()) << level;
        EXPECT_EQ(renderers.size(), toy.outlineRenderers.size()) << "the locked parent draws sprites only";
        // Every cloth part of the level is copied.
        const auto source = engine::Resources::LoadTemplate("templates/levels/" + level);
        int parts = 0;
        for (const auto& child : source->description()["children"])
            if (child["name"] == "Toy") parts = static_cast<int>(child["children"].size());
        // Only direct children of the level's Toy node are counted. An inactive one would cut the
        // copy short, so equality also shows that none was lost that way.
        EXPECT_EQ(static_cast<int>(toy.toyObject->children.size()), parts) << level;
        render::Bounds box = renderers[0]->bounds();
        // The model is judged by the union of its parts' world bounds, as one part alone says
        // nothing about the overall fit.
        for (render::MeshRenderer* r : renderers) box.Encapsulate(r->bounds());
        const glm::vec3 container = toy.toyContainer->position();
        EXPECT_NEAR(box.min.y, container.y, 1e-3f) << level << ": stands on the container";
        EXPECT_NEAR(box.center().x, container.x, 1e-3f) << level;
        EXPECT_LE(box.size().x, toy.maxSize.x + 1e-3f) << level;
        EXPECT_LE(box.size().y, toy.maxSize.y + 1e-3f) << level;
        // At least one side must reach its limit. Together with the two upper bounds this rules
        // out a model that fits only because it was made too small.
        EXPECT_TRUE(std::abs(box.size().x - toy.maxSize.x) < 1e-3f || std::abs(box.size().y - toy.maxSize.y) < 1e-3f)
            << level << ": as large as fits";
        engine::Destroy(&toy.gameObject());
    }
}

TEST_F(ToysClosetToyTest, AnInactiveChildHidesItselfAndEveryLaterSibling) {
    // A part with a mesh and three children with meshes; one of them inactive.
    for (int inactive : {0, 1, 2, -1}) {
        engine::SceneObject& part = engine::SceneObject::Create("Part");
        part.AddComponent<render::MeshRenderer>().mesh = std::make_shared<render::Mesh>(render::Mesh::Quad({1, 1}));
        for (int k = 0; k < 3; ++k) {
            engine::SceneObject& child = engine::SceneObject::Create(fmt::format("C{0}", k), &part.transform());
            auto& shape = child.AddComponent<Sewing::ClothShape>();
            // One empty piece is enough for the shape to count as having a mesh, which keeps the
            // child from being dropped as empty.
            shape.pieces.push_back({});
            if (k == inactive) child.SetActive(false);
        }
        // An empty grandchild (no mesh, no children) is dropped.
        engine::SceneObject::Create("Empty", part.transform().GetChild(0));
        const ToysClosetToy::ToyObject node = ToysClosetToy::CopyObject(part);
        // Copying stops at the first inactive child: with index 1 only C0 is kept, although C2 is
        // active, and with index 0 no child is kept.
        const int kept = inactive < 0 ? 3 : inactive;
        ASSERT_EQ(node.childCount(), kept) << inactive;
        for (int k = 0; k < kept; ++k) {
            EXPECT_EQ(node.children[static_cast<std::size_t>(k)].name, fmt::format("C{0}", k));
            EXPECT_TRUE(node.children[static_cast<std::size_t>(k)].hasMeshFiter());
            EXPECT_EQ(node.children[static_cast<std::size_t>(k)].childCount(), 0) << "the empty grandchild is dropped";
        }
        EXPECT_TRUE(node.hasMeshFiter());
        // Removed at once, as no frame is stepped between the rows.
        engine::DestroyImmediate(&part);
    }
}

TEST_F(ToysClosetToyTest, TheMaterialFollowsTheStars) {
    ToysClosetToy& toy = MakeToy(camera, "Level1", 0, false, 1, false);
    // The list is gathered once and used after each SetupMaterial call, so the material has to
    // change on the existing renderers without rebuilding the model.
    auto renderers = ModelRenderers(toy);
    ASSERT_FALSE(renderers.empty());
    for (render::MeshRenderer* r : renderers) {
        EXPECT_EQ(r->color, toy.incompleteMaterial.color);
        EXPECT_TRUE(r->mesh->colors.empty()) << "one flat tint, not the part's own colours";
    }
    toy.SetupMaterial(3);
    for (render::MeshRenderer* r : renderers) {
        EXPECT_EQ(r->color, render::Color::White());
        EXPECT_FALSE(r->mesh->colors.empty()) << "the part's own colours";
    }
    EXPECT_EQ(toy._lastStarsCount, 3);
    // Going back from 3 to 2 must restore the flat tint: only a full three stars shows the part's
    // own colours, and the switch works both ways.
    toy.SetupMaterial(2);
    for (render::MeshRenderer* r : renderers) EXPECT_EQ(r->color, toy.incompleteMaterial.color);
    // Without a model nothing is set, and the count is not taken.
    ToysClosetToy& fresh = MakeToy(camera, "Level2", 1, false, 0, false);
    fresh.SetupMaterial(3);
    // -1 means that no material was applied yet. Keeping it lets a later call, once the model
    // exists, still see the star count as new.
    EXPECT_EQ(fresh._lastStarsCount, -1);
}

TEST_F(ToysClosetToyTest, EveryTweenAndDelayedCallEndsWithItsObject) {
    engine::SceneObject* floorObject = engine::Instantiate(engine::Resources::LoadTemplate("templates/Closet/ClosetFloor"));
    ASSERT_NE(floorObject, nullptr);
    auto* floor = floorObject->GetComponent<Brodix::ToysClosetFloor>();
    ToysClosetToy* toy = floor->AddToy(engine::Resources::LoadTemplate("templates/levels/Level1"), camera, 0, false, 0, false);
    ASSERT_NE(toy, nullptr);
    ToysClosetToy* gift = floor->AddToy(engine::Resources::LoadTemplate("templates/levels/Level2"), camera, 1, false, 1, true);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(floor->AddToy(engine::Resources::LoadTemplate("templates/levels/Level3"), camera, 2, false, 0, false), nullptr)
        << "two slots";
    engine::SceneObject* counterObject = engine::Instantiate(engine::Resources::LoadTemplate("templates/Closet/ClosetStarsCounter"),
                                                             &MakeCanvas().transform());
    auto* counter = counterObject->GetComponent<Brodix::ToysClosetUnlockButton>();
    ASSERT_NE(counter, nullptr);

    int callbacks = 0;
    // From here one animation of each kind is started, four of them with a completion, so a single
    // leftover tween or callback shows in the totals at the end.
    floor->ScaleUp([&] { ++callbacks; });
    toy->Unlock(true, [&] { ++callbacks; });
    toy->UpdateStars(3, false, [&] { ++callbacks; });
    toy->ShowOutline();
    gift->Shake();
    counter->Pulse();
    camera->MoveToFloor(3, false, [&] { ++callbacks; });
    // 20 frames are fewer than the 30 of the first star's fall and the 60 of the camera move, so
    // neither has finished when the objects go.
    Steps(20);  // everything is half-way
    // Without running tweens at this point, the final count of zero would prove nothing.
    ASSERT_GT(tween::TweenManager::Instance().ActiveCount(), 0);
    engine::Destroy(floorObject);
    engine::Destroy(counterObject);
    engine::Destroy(&camera->gameObject());
    // 200 frames outlast the star sequence and the camera move, so a survivor would have had time
    // to run its completion.
    Steps(200);
    // Destroying the owner must drop the completions, not run them early: they could reach objects
    // that no longer exist.
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(host->counterFrames.empty()) << "no star landed after its toy went";
    EXPECT_EQ(tween::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(ToysClosetToyTest, TheOutlineGlowsAndFades) {
    ToysClosetToy& toy = MakeToy(camera, "Level1", 0, false, 3, false);
    // Hiding before the first show must do nothing, and in particular must not create the outline,
    // which ShowOutline makes on demand.
    toy.HideOutline();  // nothing to hide yet
    EXPECT_FALSE(toy._outline);
    toy.ShowOutline();
    ASSERT_TRUE(toy._outline);
    EXPECT_TRUE(toy._outline->enabled());
    EXPECT_EQ(toy._outline->targets.size(), toy.outlineRenderers.size());
    // The three checks fall at about 1, 2 and 3 seconds, the turning points of the glow: 1, then
    // 0.5, then 1 again.
    Steps(61);
    EXPECT_NEAR(toy._outline->color.a, 1.0f, 0.02f);
    Steps(60);
    EXPECT_NEAR(toy._outline->color.a, 0.5f, 0.03f) << "back and forth between 1 and 0.5";
    Steps(60);
    EXPECT_NEAR(toy._outline->color.a, 1.0f, 0.03f);
    toy.HideOutline();
    Steps(45);
    // Hiding fades the outline out within 45 frames instead of removing it, so its colour can
    // still be read here.
    EXPECT_FLOAT_EQ(toy._outline->color.a, 0.0f);
}

TEST_F(ToysClosetToyTest, TheCounterShowsItsCountsAndAPulseFromARaisedLabelIsShorter) {
    engine::SceneObject* o = engine::Instantiate(engine::Resources::LoadTemplate("templates/Closet/ClosetStarsCounter"),
                                                 &MakeCanvas().transform());
    auto* counter = o->GetComponent<Brodix::ToysClosetUnlockButton>();
    counter->UpdateStars(5, 12, false, false);
    EXPECT_EQ(counter->amountStarsText->text, "5");
    EXPECT_EQ(counter->neededStarsText->text, "/12");
    EXPECT_FALSE(counter->pulseTween);
    // The last argument asks for the pulse: the same call with false above left no tween.
    counter->UpdateStars(6, 12, false, true);
    ASSERT_TRUE(counter->pulseTween);
    // A pulse from rest has two legs, up and back down, each lasting pulseDuration.
    EXPECT_NEAR(counter->pulseTween->Duration(), 2 * counter->pulseDuration, 1e-5f);
    engine::Transform& label = counter->amountStarsText->transform();
    label.SetLocalScale(glm::vec3(1.15f));  // half-way up
    counter->Pulse();
    // The rise is shortened by the part already done: at 1.15, half-way from 1 to 1.3, it takes
    // half of pulseDuration, and the full way down makes 1.5. The label so grows at the usual
    // speed when stars land close together.
    EXPECT_NEAR(counter->pulseTween->Duration(), 1.5f * counter->pulseDuration, 1e-4f);
    Steps(30);
    EXPECT_NEAR(label.localScale().x, 1.0f, 1e-4f);
    // The developer key P pulses it, only while shortcuts are live.
    const bool live = engine::Shortcuts::live();
    for (const bool on : {false, true}) {
        engine::Shortcuts::SetLive(on);
        engine::Input::InjectKey(SDLK_p, true);
        // Three frames in, a pulse is still under way, so the scale stands clearly above 1 if the
        // key was obeyed.
        Steps(3);
        EXPECT_EQ(label.localScale().x > 1.01f, on) << on;
        engine::Input::InjectKey(SDLK_p, false);
        // The label must settle back to 1, or this pulse would show in a later check.
        Steps(30);
    }
    // The switch is shared by the whole program, so the earlier value is put back for the tests
    // that follow.
    engine::Shortcuts::SetLive(live);
}

}  // namespace
