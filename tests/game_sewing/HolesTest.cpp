// Holes: when a hole counts as connected and properly connected, what taking and undoing a
// hole link and which stitches get joints, and the registration of parts and holes.
#include "SewingTestScene.h"

#include "game/Sewing/Config/SewingLineConfig.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using sewingtest::Json;
using Sewing::SewingHole;

// Checks the rules of a single hole without a needle or a player. A test lays out two cloth parts
// with TwoParts, fetches holes by path with H and, where it needs thread, makes bare lines with
// Line. It then moves transforms or calls Take and UndoTake directly, and reads the result back
// from the holes, the lines and the joints on the cloths. The config and the manager are reached
// through static instances, so the scene has to be built before either is used.
class Holes : public sewingtest::SewingScene {
protected:
    // Two parts: A at the origin with holes A1..A3, B at (3, 0) with B1..B2.
    engine::SceneObject& TwoParts(Json a1 = Json::object(), Json b1 = Json::object()) {
        // The root carries the config and the manager because the tests read both through
        // instance(). Child order matters too: registration follows it, giving A1, A2, A3, B1, B2.
        // The fields passed in a1 and b1 reach only the first hole of each part, and a ref such as
        // "B/B1" is a path below the root.
        Json level = {{"name", "Level"},
                      {"components", Json::array({{{"type", "Sewing.SewingLineConfig"}}, {{"type", "Sewing.SewingManager"}}})},
                      {"children", Json::array({Part("A", 0, 0, Json::array({Hole("A1", 0, 0, a1), Hole("A2", 0, 1), Hole("A3", 0, 2)})),
                                                Part("B", 3, 0, Json::array({Hole("B1", 0, 0, b1), Hole("B2", 0, 1)}))})}};
        return Build(level);
    }
    SewingHole& H(engine::SceneObject& root, const std::string& path) { return Get<SewingHole>(root, path); }
    // The line sits on an object of its own, outside the level, and starts with no holes. A test
    // that depends on startHole or endHole has to fill them in before the Take that uses them.
    Sewing::SewingLinePainter& Line(const std::string& name) {
        return engine::SceneObject::Create(name).AddComponent<Sewing::SewingLinePainter>();
    }
};

TEST_F(Holes, ConnectedWithinWinDistanceOnXYOnly) {
    auto& root = TwoParts({{"destinationHole", {{"ref", "B/B1"}}}});
    SewingHole& a1 = H(root, "A/A1");
    SewingHole& b1 = H(root, "B/B1");
    // A1 lies at the origin, so each position is also B1's offset from it. The default win
    // distance of 0.3 is inclusive: 0.3 connects and 0.31 does not. An offset of (0.3, 0, 7) still
    // connects, though the holes are over 7 apart in space, because depth is left out.
    struct Case {
        glm::vec3 at;
        bool connected;
    } cases[] = {{{0.3f, 0, 0}, true}, {{0.3f, 0, 7}, true}, {{0, -0.3f, -4}, true}, {{0.31f, 0, 0}, false}};
    for (const auto& c : cases) {
        b1.transform().SetPosition(c.at);
        EXPECT_EQ(a1.IsConnectedTo(&b1), c.connected) << c.at.x << "," << c.at.y << "," << c.at.z;
        EXPECT_EQ(a1.IsProperlyConnect(), c.connected);
    }
    // Distance alone would accept this, since a hole is 0 away from itself, so identity has to be
    // ruled out separately.
    EXPECT_FALSE(a1.IsConnectedTo(&a1));
    // The manual distance replaces the configured one for this hole. The 0.45 offset tells them
    // apart: it fails against 0.3 and passes against 0.5.
    a1.useManualWinDistance = true;
    a1.manualWinDistance = 0.5f;
    b1.transform().SetPosition({0.45f, 0, 0});
    EXPECT_TRUE(a1.IsConnectedTo(&b1));
}

TEST_F(Holes, ProperConnectionRules) {
    auto& root = TwoParts();
    SewingHole& a1 = H(root, "A/A1");
    SewingHole& a2 = H(root, "A/A2");
    SewingHole& b1 = H(root, "B/B1");
    // No destination, no neighbour, no extra check: done.
    EXPECT_TRUE(a1.IsProperlyConnect());
    // Extra check on with no extra holes: never done.
    a1.checkAdditionalDestinationHoles = true;
    // An empty list fails here instead of passing for want of anything to check, so switching the
    // flag on without filling the list leaves the hole undone.
    EXPECT_FALSE(a1.IsProperlyConnect());
    a1.additionalDestinationHoles = {engine::Ref<SewingHole>(&b1)};
    b1.transform().SetPosition(a1.position() + glm::vec3(0.1f, 0, 0));
    EXPECT_TRUE(a1.IsProperlyConnect());
    a1.checkAdditionalDestinationHoles = false;
    // Its own destination, naming itself: never connected.
    a1.destinationHole = engine::Ref<SewingHole>(&a1);
    EXPECT_FALSE(a1.IsProperlyConnect());
    // A fake hole always is.
    a1.isFakeHole = true;
    // The self-destination that failed a moment ago is still set, so this shows that the fake flag
    // outranks it.
    EXPECT_TRUE(a1.IsProperlyConnect());
    // A neighbour destination counts by distance.
    a2.neighbourDestinationHole = engine::Ref<SewingHole>(&b1);
    // B1 was left at (0.1, 0) and A2 lies at (0, 1), about 1.005 apart and well over 0.3.
    EXPECT_FALSE(a2.IsProperlyConnect());
}

TEST_F(Holes, RegistrationKnowsOneSidedPairsFromBothEnds) {
    auto& root = TwoParts({{"destinationHole", {{"ref", "B/B1"}}}});
    auto* manager = Sewing::SewingManager::instance();
    ASSERT_NE(manager, nullptr);
    // Three holes from A and two from B. The count is asserted, not just expected, because front()
    // and back() need a list that isn't empty.
    ASSERT_EQ(manager->holes.size(), 5u);
    EXPECT_EQ(manager->holes.front().get(), &H(root, "A/A1"));
    EXPECT_EQ(manager->holes.back().get(), &H(root, "B/B2"));
    // Only A1 names a destination in the level data. The link back from B1 is filled in while the
    // scene is built, which lets either end answer whether the pair is closed.
    EXPECT_EQ(H(root, "B/B1").neighbourDestinationHole.get(), &H(root, "A/A1"));
    EXPECT_EQ(H(root, "A/A1").parentCloth(), &Get<Sewing::SewingCloth>(root, "A"));
    EXPECT_EQ(Get<Sewing::SewingCloth>(root, "B").holes.size(), 2u);
    // Neighbour destination: B1 is done once A1 lies on it.
    EXPECT_FALSE(H(root, "B/B1").IsProperlyConnect());
    // No call announces the move: the same question turns from false at 3 units to true at 0.2, so
    // the answer comes from current positions.
    H(root, "B/B1").transform().SetPosition({0.2f, 0, 0});
    EXPECT_TRUE(H(root, "B/B1").IsProperlyConnect());
}

TEST_F(Holes, TakeLinksHolesAndJoinsOnlyDifferentParts) {
    auto& root = TwoParts();
    SewingHole& a1 = H(root, "A/A1");
    SewingHole& a2 = H(root, "A/A2");
    SewingHole& b1 = H(root, "B/B1");
    auto& first = Line("first");
    auto& second = Line("second");
    auto& third = Line("third");
    // Each line is given the hole it leaves from. Take then receives the line arriving at the
    // hole, the line leaving it and the hole before it, with null for the first and last of these
    // at the start of the chain.
    first.startHole = engine::Ref<SewingHole>(&a1);
    second.startHole = engine::Ref<SewingHole>(&a2);
    third.startHole = engine::Ref<SewingHole>(&b1);

    a1.Take(nullptr, &first, nullptr);  // the first hole: only taken
    EXPECT_TRUE(a1.IsTaken());
    EXPECT_EQ(a1.prevHole(), nullptr);
    EXPECT_FALSE(a1.sprite->gameObject().activeSelf());

    // The stitch being closed is the arriving line, so joints are looked for on first and not on
    // second. A stitch inside one part has nothing to pull together, and the cloth gains no joint
    // component either.
    a2.Take(&first, &second, &a1);  // same part: linked, no joints
    EXPECT_EQ(a2.prevHole(), &a1);
    EXPECT_EQ(a1.nextHole(), &a2);
    EXPECT_FALSE(first.IsJointsConnected());
    EXPECT_EQ(Get<Sewing::SewingCloth>(root, "A").gameObject().GetComponent<physics::TargetJoint2D>(), nullptr);

    // Moving B1 off its part's origin makes world and local values differ. With B at (3, 0), the
    // hole at (3, 0.5) gives a target of (3, 0.5) but an anchor of (0, 0.5).
    b1.transform().SetPosition({3, 0.5f, 0});
    b1.Take(&second, &third, &a2);  // across parts: a joint at each end
    ASSERT_TRUE(second.IsJointsConnected());
    physics::TargetJoint2D* start = second.startJoint().joint.get();
    physics::TargetJoint2D* end = second.endJoint().joint.get();
    ASSERT_TRUE(start && end);
    EXPECT_EQ(&start->gameObject(), &Get<Sewing::SewingCloth>(root, "A").gameObject());
    EXPECT_EQ(&end->gameObject(), &Get<Sewing::SewingCloth>(root, "B").gameObject());
    // Each joint sits on its own end's cloth and, right after the take, targets the world position
    // of its own hole, not of the hole across the gap.
    EXPECT_EQ(start->target(), glm::vec2(0, 1));
    EXPECT_EQ(end->target(), glm::vec2(3, 0.5f));
    EXPECT_EQ(end->anchor(), glm::vec2(0, 0.5f));
    EXPECT_EQ(second.startJoint().hole.get(), &a2);

    // Undoing clears the link from both sides, B1's previous and A2's next, and shows the hole's
    // sprite again. Links further back must survive, or undoing one stitch would break the whole
    // chain.
    b1.UndoTake();
    EXPECT_FALSE(b1.IsTaken());
    EXPECT_TRUE(b1.sprite->gameObject().activeSelf());
    EXPECT_EQ(b1.prevHole(), nullptr);
    EXPECT_EQ(a2.nextHole(), nullptr);
    EXPECT_EQ(a2.prevHole(), &a1);  // the rest of the chain stays
}

TEST_F(Holes, UndoOfAnUntightenableHoleChangesNoOtherLinks) {
    auto& root = TwoParts({}, {{"canBeTighten", false}});
    SewingHole& a1 = H(root, "A/A1");
    SewingHole& a2 = H(root, "A/A2");
    SewingHole& b1 = H(root, "B/B1");
    auto& l1 = Line("l1");
    auto& l2 = Line("l2");
    a1.Take(nullptr, &l1, nullptr);
    a2.Take(&l1, &l2, &a1);
    // A hole that can't be tightened counts as taken but joins no chain: neither side gets a link
    // and the arriving line gets no joints.
    b1.Take(&l2, nullptr, &a2);  // threaded through only
    EXPECT_EQ(b1.prevHole(), nullptr);
    EXPECT_EQ(a2.nextHole(), nullptr);
    EXPECT_FALSE(l2.IsJointsConnected());
    // B1 never had a previous hole, so its undo has nothing to unlink. The A1-A2 link made before
    // it has to remain in both directions.
    b1.UndoTake();
    EXPECT_FALSE(b1.IsTaken());
    EXPECT_EQ(a2.prevHole(), &a1);
    EXPECT_EQ(a1.nextHole(), &a2);
}

TEST_F(Holes, JustConnectForWinNeedsOnlyTheStitch) {
    auto& root = TwoParts({{"destinationHole", {{"ref", "B/B1"}}}, {"justConnectForWin", true}});
    SewingHole& a1 = H(root, "A/A1");
    SewingHole& b1 = H(root, "B/B1");
    auto& l1 = Line("l1");
    auto& l2 = Line("l2");
    l1.startHole = engine::Ref<SewingHole>(&a1);
    // The flag alone isn't enough: the holes are 3 apart and no stitch joins them yet.
    EXPECT_FALSE(a1.IsProperlyConnect());
    a1.Take(nullptr, &l1, nullptr);
    l1.endHole = engine::Ref<SewingHole>(&b1);
    b1.Take(&l1, &l2, &a1);
    EXPECT_TRUE(a1.IsProperlyConnect());  // three units apart, yet done
    EXPECT_TRUE(a1.ConnectedToDestionation());
    EXPECT_TRUE(b1.ConnectedToDestionation());  // through its neighbour destination
}

TEST_F(Holes, PriorityRuleLetsACorrectStitchKeepPulling) {
    auto& root = TwoParts({{"destinationHole", {{"ref", "B/B1"}}}, {"forcePriorityTighting", true}});
    SewingHole& a1 = H(root, "A/A1");
    SewingHole& b1 = H(root, "B/B1");
    SewingHole& a2 = H(root, "A/A2");
    auto& l1 = Line("l1");
    auto& l2 = Line("l2");
    auto& l3 = Line("l3");
    l1.startHole = engine::Ref<SewingHole>(&a1);
    l2.startHole = engine::Ref<SewingHole>(&b1);
    a1.Take(nullptr, &l1, nullptr);
    l1.endHole = engine::Ref<SewingHole>(&b1);
    b1.Take(&l1, &l2, &a1);  // the right stitch A1-B1
    ASSERT_TRUE(l1.IsJointsConnected());
    // A1 got this flag from the level data, while A2 is switched on only now, after the correct
    // stitch has been made.
    a2.forcePriorityTighting = true;
    l2.endHole = engine::Ref<SewingHole>(&a2);
    a2.Take(&l2, &l3, &b1);  // out of B1 again: it gives way
    ASSERT_TRUE(l2.IsJointsConnected());
    // Part B now has two joints at B1, the end of l1 and the start of l2. Only the start of l2 is
    // switched off, so the correct stitch keeps pulling B towards A1 without a rival, while the
    // far end of l2 still acts on A.
    EXPECT_FALSE(l2.startJoint().joint->enabled());
    EXPECT_TRUE(l2.endJoint().joint->enabled());
    EXPECT_TRUE(l1.endJoint().joint->enabled());
}

TEST_F(Holes, LevelScalingAndWinDistance) {
    auto& root = TwoParts();
    SewingHole& a1 = H(root, "A/A1");
    EXPECT_FLOAT_EQ(a1.winDistance(), 0.3f);
    // The hole follows the config at the time of the call, so a change after building takes effect
    // at once.
    Sewing::SewingLineConfig::instance()->holeWinDistance = 0.5f;
    EXPECT_FLOAT_EQ(a1.winDistance(), 0.5f);
    // The scale is changed after the build and before any step, and startScale still records 2. It
    // is therefore captured on the first step, and scaling done before then counts as the hole's
    // normal size.
    a1.transform().SetLocalScale(glm::vec3(2.0f));
    Steps(1);  // before the first frame
    EXPECT_FLOAT_EQ(a1.startScale, 2.0f);
    a1.Hide();
    EXPECT_FALSE(a1.Visible());
    a1.Show();
    EXPECT_TRUE(a1.Visible());
}

TEST_F(Holes, HoldingDHidesHolesOnlyWhileShortcutsAreLive) {
    auto& root = TwoParts();
    SewingHole& a1 = H(root, "A/A1");
    // The key stays down for two steps with shortcuts off and nothing happens.
    engine::Input::InjectKey(SDLK_d, true);
    Steps(2);
    EXPECT_TRUE(a1.Visible());
    // No new key press is injected here: the key held since earlier is enough once shortcuts are
    // live, so it is the held state that counts. The hole also stays hidden after the key is
    // released and shortcuts are off again.
    engine::Shortcuts::SetLive(true);
    Steps(1);
    engine::Shortcuts::SetLive(false);
    engine::Input::InjectKey(SDLK_d, false);
    Steps(1);
    EXPECT_FALSE(a1.Visible());
}

}  // namespace
