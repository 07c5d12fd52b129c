// Cloth parts and the toy: torn and assembled poses, which parts count as torn, the movement
// test and its thresholds, mesh bounds, and the glide back and the baked poses.
#include "SewingTestScene.h"

#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingToy.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/TargetTweens.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <utility>

namespace {

using sewingtest::Json;

// Moves its object by a fixed step and turn in every Update (between the part's physics step
// and its movement test).
class Mover : public engine::Component {
public:
    glm::vec3 step{0.0f};
    float turn = 0.0f;

protected:
    void Update() override {
        transform().SetPosition(transform().position() + step);
        transform().SetEulerAngles(transform().eulerAngles() + glm::vec3(0, 0, turn));
    }
};

class ClothToy : public sewingtest::SewingScene {
protected:
    // A toy of two parts, each torn to its placeholder; A1 names B1 as destination.
    engine::SceneObject& Toy(float tornAngle, bool inversed, bool staticB = false) {
        Json toy = {{"name", "Toy"},
                    {"components", Json::array({{{"type", "Sewing.SewingToy"},
                                                 {"fields",
                                                  {{"toyParts", Json::array({{{"ref", "Toy/A"}}, {{"ref", "Toy/B"}}})},
                                                   {"toyTornParts", Json::array({{{"ref", "Torn/A"}}, {{"ref", "Torn/B"}}})},
                                                   {"inversedZEuler", inversed}}}}})},
                    {"children",
                     Json::array({Part("A", -1, 0, Json::array({Hole("A1", 0.5f, 0, {{"destinationHole", {{"ref", "Toy/B/B1"}}}})})),
                                  Part("B", 1, 0, Json::array({Hole("B1", -1.45f, 0)}), staticB)})}};
        toy["children"][0]["transform"]["euler"] = {10, 0, 0};  // a tilt the tear keeps
        toy["children"][0]["components"].push_back(
            {{"type", "Sewing.ClothShape"},
             {"fields", {{"pieces", Json::array({{{"kind", "polygon"}, {"points", {{-1, -1}, {1, -1}, {1, 2}}}}})}}}});
        Json level = {{"name", "Level"},
                      {"components", Json::array({{{"type", "Sewing.SewingLineConfig"}}, {{"type", "Sewing.SewingManager"}}})},
                      {"children", Json::array({toy,
                                                {{"name", "Torn"},
                                                 {"children", Json::array({{{"name", "A"},
                                                                            {"transform", {{"position", {-2, 1, 0}}, {"euler", {0, 0, tornAngle}}}}},
                                                                           {{"name", "B"}, {"transform", {{"position", {2, -1, 0}}}}}})}}})}};
        return Build(level);
    }
};

TEST_F(ClothToy, TearsToThePlaceholdersAndRemembersTheAssembledPose) {
    struct Case {
        bool inversed;
        float expectedZ;
    } cases[] = {{true, -30.0f}, {false, 30.0f}};
    for (const auto& c : cases) {
        auto& root = Toy(30.0f, c.inversed);
        auto& toy = Get<Sewing::SewingToy>(root, "Toy");
        auto& a = Get<Sewing::SewingCloth>(root, "Toy/A");
        EXPECT_NEAR(a.transform().position().x, -2.0f, 1e-5f);
        EXPECT_NEAR(a.transform().position().y, 1.0f, 1e-5f);
        const glm::vec3 e = a.transform().eulerAngles();
        EXPECT_NEAR(e.x, 10.0f, 1e-3f);
        float z = e.z > 180.0f ? e.z - 360.0f : e.z;
        EXPECT_NEAR(z, c.expectedZ, 1e-3f) << c.inversed;
        ASSERT_EQ(toy.poss.size(), 2u);
        EXPECT_EQ(toy.poss[0], glm::vec3(-1, 0, 0));
        EXPECT_EQ(toy.PartsCount(), 2);
        engine::DestroyImmediate(&root);
    }
}

TEST_F(ClothToy, TornPartsAreTheMovableOnesNotYetInPlace) {
    auto& root = Toy(0.0f, true);
    auto& toy = Get<Sewing::SewingToy>(root, "Toy");
    auto& a = Get<Sewing::SewingCloth>(root, "Toy/A");
    auto& b = Get<Sewing::SewingCloth>(root, "Toy/B");
    // A's hole is far from its destination; B's hole has A1 as neighbour destination.
    EXPECT_EQ(toy.GetTornParts(), (std::vector<Sewing::SewingCloth*>{&a, &b}));
    toy.GoToOrigin(true, false);
    EXPECT_TRUE(toy.GetTornParts().empty());

    auto& other = Toy(0.0f, true, /*staticB=*/true);
    auto& otherToy = Get<Sewing::SewingToy>(other, "Toy");
    EXPECT_TRUE(Get<Sewing::SewingCloth>(other, "Toy/B").IsStatic());
    EXPECT_EQ(otherToy.GetTornParts(), (std::vector<Sewing::SewingCloth*>{&Get<Sewing::SewingCloth>(other, "Toy/A")}));
    // A part whose holes have no destinations at all is never torn.
    Get<Sewing::SewingHole>(other, "Toy/A/A1").destinationHole = {};
    Get<Sewing::SewingHole>(other, "Toy/B/B1").neighbourDestinationHole = {};
    EXPECT_TRUE(otherToy.GetTornParts().empty());
}

TEST_F(ClothToy, MovingNeedsBothTravelAndTurn) {
    auto& root = Toy(0.0f, true);
    auto& a = Get<Sewing::SewingCloth>(root, "Toy/A");
    a.rigidbody2D()->SetBodyType(physics::RigidbodyType2D::Static);  // only the mover moves it
    auto& mover = a.gameObject().AddComponent<Mover>();
    struct Case {
        float step, turn;
        bool moving;
    } cases[] = {{0.003f, 0.01f, true}, {0.003f, 0.0f, false}, {0.0f, 0.01f, false}, {0.0015f, 0.01f, false}};
    for (const auto& c : cases) {
        mover.step = {c.step, 0, 0};
        mover.turn = c.turn;
        Steps(3);
        EXPECT_EQ(a.IsMoving(), c.moving) << c.step << " " << c.turn;
    }
}

TEST_F(ClothToy, BoundsCoverTheMeshesInWorldSpace) {
    auto& root = Toy(0.0f, true);
    auto& toy = Get<Sewing::SewingToy>(root, "Toy");
    toy.GoToOrigin(true, false);
    Get<Sewing::SewingCloth>(root, "Toy/A").transform().SetEulerAngles({0, 0, 0});
    const Sewing::Bounds b = toy.CalcBounds();
    EXPECT_NEAR(b.min.x, -2.0f, 1e-4f);
    EXPECT_NEAR(b.min.y, -1.0f, 1e-4f);
    EXPECT_NEAR(b.max.x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 2.0f, 1e-4f);

    Get<Sewing::SewingToy>(root, "Toy").toyParts.pop_back();
    Get<Sewing::SewingCloth>(root, "Toy/A").gameObject().SetActive(false);
    const Sewing::Bounds none = toy.CalcBounds();
    EXPECT_EQ(none.min, glm::vec3(0.0f));
    EXPECT_EQ(none.max, glm::vec3(0.0f));
}

TEST_F(ClothToy, GlidesBackAndRestoresBakedPoses) {
    auto& root = Toy(20.0f, true);
    auto& toy = Get<Sewing::SewingToy>(root, "Toy");
    auto& b = Get<Sewing::SewingCloth>(root, "Toy/B");
    b.rigidbody2D()->SetBodyType(physics::RigidbodyType2D::Static);
    toy.BakeParts();
    toy.GoToOrigin(false, false);
    Steps(10);  // 0.2 s: under way
    EXPECT_GT(b.transform().localPosition().x, 1.0f);
    Steps(30);
    EXPECT_NEAR(b.transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.transform().localPosition().y, 0.0f, 1e-4f);
    toy.GoToBaked();
    EXPECT_NEAR(b.transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.transform().position().y, -1.0f, 1e-4f);
}

TEST_F(ClothToy, PartsGlidingHomeWhileTheToyStartsToTurnStayInItsPlane) {
    // The end of a level starts the toy's swing before the glide is over: the parts turn with
    // the toy and come to rest in its plane, in their assembled rotations relative to it.
    auto& root = Toy(20.0f, true);
    auto& toy = Get<Sewing::SewingToy>(root, "Toy");
    auto& a = Get<Sewing::SewingCloth>(root, "Toy/A");
    auto& b = Get<Sewing::SewingCloth>(root, "Toy/B");
    for (auto* part : {&a, &b}) part->rigidbody2D()->SetBodyType(physics::RigidbodyType2D::Static);
    ASSERT_EQ(toy.rots.size(), 2u);
    const glm::quat assembledA = toy.rots[0], assembledB = toy.rots[1];  // the toy stood unturned then
    toy.GoToOrigin(false, false);
    Steps(20);  // 0.4 s of the 0.6 s glide
    tween::TargetTweens::Rotate(toy.transform(), glm::vec3(0.0f, -30.0f, 0.0f), 1.0f);
    Steps(60);
    const glm::quat toyTurn = toy.transform().rotation();
    ASSERT_GT(std::fabs(glm::degrees(glm::angle(toyTurn))), 25.0f);
    for (auto [part, assembled] : {std::pair{&a, assembledA}, std::pair{&b, assembledB}}) {
        SCOPED_TRACE(part->name());
        const glm::quat local = part->transform().localRotation();
        EXPECT_NEAR(std::fabs(glm::dot(local, assembled)), 1.0f, 1e-4f);
        // Turned with the toy: its world rotation is the toy's turn of its assembled one.
        EXPECT_NEAR(std::fabs(glm::dot(part->transform().rotation(), toyTurn * assembled)), 1.0f, 1e-4f);
    }
}

}  // namespace
