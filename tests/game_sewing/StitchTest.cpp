// Stitches from the level's stitch template: front and back z of consecutive stitches, the
// texture that keeps its pattern while the thread grows, a closed stitch drawn onto its end
// hole, the thread's end mark, the fade-out, and the width reset.
#include "SewingTestScene.h"

#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingThreadLineRenderer.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using sewingtest::Json;
using Sewing::SewingLinePainter;

// Every test gets its own scene: one part with holes A1 at the origin and A2 two units to its
// right, a manager, and the stitch template from which NewStitch makes the stitches under test.
class Stitch : public sewingtest::SewingScene {
protected:
    void SetUp() override {
        SewingScene::SetUp();
        Json level = {{"name", "Level"},
                      {"components", Json::array({{{"type", "Sewing.SewingLineConfig"}}})},
                      {"children", Json::array({Part("A", 0, 0, Json::array({Hole("A1", 0, 0), Hole("A2", 2, 0)}))})}};
        root = &Build(level);
        manager = &engine::SceneObject::Create("Manager").AddComponent<Sewing::SewingManager>();
        stitchTemplate = engine::Resources::LoadTemplate("templates/levels/Stitch");
        // A fatal failure in SetUp keeps the test body from running, so NewStitch can dereference
        // the template without a check.
        ASSERT_TRUE(stitchTemplate);
    }
    // A stitch begun at a hole, as the manager makes it.
    SewingLinePainter& NewStitch(const std::string& hole, bool front, bool first = false) {
        engine::SceneObject* o = engine::Instantiate(*stitchTemplate);
        auto* painter = o->GetComponent<SewingLinePainter>();
        auto& h = Get<Sewing::SewingHole>(*root, hole);
        // The start hole and the first-thread flag are set before Init and BeginDraw, so both
        // calls already see them.
        painter->startHole = engine::Ref<Sewing::SewingHole>(&h);
        painter->sewingSpine()->SetWithoutStartHole(first);
        painter->Init(nullptr, front);
        painter->BeginDraw(h.position());
        return *painter;
    }

    engine::SceneObject* root = nullptr;
    Sewing::SewingManager* manager = nullptr;
    engine::TemplateAsset stitchTemplate;
};

TEST_F(Stitch, AlternateStitchesLieInFrontAndBehind) {
    // With alternation on, the front flag picks the side: -1 in front, 1 behind. With it off, z is
    // -1 whatever the flag says.
    struct Case {
        bool alternate, front;
        float z;
    } cases[] = {{true, true, -1.0f}, {true, false, 1.0f}, {false, false, -1.0f}, {false, true, -1.0f}};
    for (const auto& c : cases) {
        manager->swichLineIsFront = c.alternate;
        auto& s = NewStitch("A/A1", c.front);
        s.sewingLineRenderer()->UpdateLine2();
        const auto& pts = s.sewingLineRenderer()->lineRenderer()->positions();
        ASSERT_GE(pts.size(), 2u);
        // On failure the two flags print side by side, so "10" means alternation on and front
        // false.
        for (const auto& p : pts) EXPECT_EQ(p.z, c.z) << c.alternate << c.front;
    }
}

TEST_F(Stitch, TexturePatternStaysWhileGrowingAndFreezesWhenClosed) {
    auto& s = NewStitch("A/A1", true);
    auto* renderer = s.sewingLineRenderer();
    auto* spine = s.sewingSpine();
    renderer->textureTiling = 2.0f;
    spine->SetCurrentLength(1.5f);
    renderer->UpdateLine2();
    // The offset is minus length times tiling: 1.5 * 2 gives -3 here, and 2 * 2 gives -4 below,
    // where the scale is the same product without the sign.
    EXPECT_FLOAT_EQ(renderer->material.mainTextureOffset.x, -3.0f);
    spine->SetCurrentLength(2.0f);
    renderer->UpdateLine2();
    EXPECT_FLOAT_EQ(renderer->material.mainTextureOffset.x, -4.0f);
    EXPECT_FLOAT_EQ(renderer->material.mainTextureScale.x, 4.0f);

    auto& end = Get<Sewing::SewingHole>(*root, "A/A2");
    s.Draw(end.position(), true);
    s.StopDraw();
    s.FinishDraw(end);
    EXPECT_TRUE(s.isClosed());
    EXPECT_FALSE(s.CanDraw());
    renderer->UpdateLine2();
    // Read after a redraw in the closed state, so only the length change that follows could move
    // it; an open stitch of length 5 would go to -10.
    const float frozen = renderer->material.mainTextureOffset.x;
    spine->SetCurrentLength(5.0f);
    renderer->UpdateLine2();
    EXPECT_EQ(renderer->material.mainTextureOffset.x, frozen);
    // Drawn onto the end hole whatever the rope's last point.
    const glm::vec3 last = renderer->lineRenderer()->positions().back();
    // Only x and y are compared, because z carries the front or back side.
    EXPECT_EQ(glm::vec2(last), glm::vec2(end.position()));

    s.UndoFinishDraw();
    EXPECT_FALSE(s.isClosed());
    EXPECT_TRUE(s.CanDraw());
    // Undo reopens the stitch but leaves the end hole set, so a set end hole does not mean a
    // closed stitch; isClosed tells that.
    EXPECT_EQ(s.endHole.get(), &end);
}

TEST_F(Stitch, OnlyTheFirstThreadShowsItsEndMark) {
    auto& first = NewStitch("A/A1", true, /*first=*/true);
    auto& later = NewStitch("A/A2", false);
    ASSERT_NE(first.sewingLineRenderer()->lineHead(), nullptr);
    EXPECT_TRUE(first.sewingLineRenderer()->lineHead()->gameObject().activeSelf());
    EXPECT_FALSE(later.sewingLineRenderer()->lineHead()->gameObject().activeSelf());
    first.sewingLineRenderer()->UpdateHead();
    // A1 lies at the origin, and a front stitch has z -1 whether or not the manager alternates
    // sides.
    EXPECT_EQ(first.sewingLineRenderer()->lineHead()->transform().position(), glm::vec3(0, 0, -1));
}

TEST_F(Stitch, HideFadesBothColoursOutInHalfASecond) {
    auto& s = NewStitch("A/A1", true);
    auto* renderer = s.sewingLineRenderer();
    renderer->Hide();
    // 30 frames of 0.02 s run past the half-second fade, so the alphas must have reached exactly
    // zero.
    Steps(30);  // 0.6 s
    EXPECT_EQ(renderer->material.color.a, 0.0f);
    EXPECT_EQ(renderer->material.dottedLineColor.a, 0.0f);
    EXPECT_EQ(renderer->lineRenderer()->color.a, 0.0f);
}

TEST_F(Stitch, ResetWidthNarrowsAThreeKeyCurveOnly) {
    auto& s = NewStitch("A/A1", true);
    auto* lr = s.sewingLineRenderer()->lineRenderer();
    // The middle key is dropped and the ends are halved, from 0.3 to 0.15.
    lr->widthCurve = render::AnimationCurve({{0, 0.3f}, {0.5f, 0.4f}, {1, 0.3f}});
    s.sewingLineRenderer()->ResetWidth();
    EXPECT_EQ(lr->widthCurve.length(), 2);
    EXPECT_FLOAT_EQ(lr->startWidth(), 0.15f);
    EXPECT_FLOAT_EQ(lr->endWidth(), 0.15f);

    // A two-key curve keeps its widths, so resetting an already narrowed line does not halve it
    // again.
    lr->widthCurve = render::AnimationCurve::Linear(0.3f, 0.1f);
    s.sewingLineRenderer()->ResetWidth();
    EXPECT_FLOAT_EQ(lr->startWidth(), 0.3f);
    EXPECT_FLOAT_EQ(lr->endWidth(), 0.1f);
}

}  // namespace
