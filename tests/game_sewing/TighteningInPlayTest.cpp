// Tightening while a shipped level is played by the scripted player: once every hole of the
// hint order is taken the player holds the thread beyond its reach, and every frame the tight
// stitches just before the open one set their two joint targets min(v/2, d) from their holes
// towards each other (v from the pull), a slack stitch stops that walk, and the torn parts are
// drawn together. Letting go leaves the targets where they are and the parts come to rest.
// A headless frame of the level in play shows the parts, the hole marks and the thread of the
// taken stitches.
#include "tests/game_sewing/PixelProbe.h"
#include "game/Line/LineConfig.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingThreadLineRenderer.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Time/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/tween/TweenManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using Sewing::SewingHole;
using Sewing::SewingLinePainter;
using Sewing::SewingManager;

SewingLinePainter* Previous(const SewingLinePainter& line) {
    const SewingHole* start = line.startHole.get();
    return start ? start->startLine() : nullptr;
}

bool HasBothJoints(const SewingLinePainter& line) {
    return line.startJoint().joint.get() && line.endJoint().joint.get();
}

struct Targets {
    glm::vec2 start{0.0f};
    glm::vec2 end{0.0f};
    bool operator==(const Targets&) const = default;
};

Targets TargetsOf(const SewingLinePainter& line) {
    return {line.startJoint().joint->target(), line.endJoint().joint->target()};
}

// Where one tightening step of `v` puts the stitch's targets, from where its holes are now.
Targets Expected(const SewingLinePainter& line, float v) {
    const glm::vec2 from{line.startHole->position()};
    const glm::vec2 to{line.endHole->position()};
    const float d = glm::distance(from, to);
    const float s = std::min(v * 0.5f, d);
    const glm::vec2 u = d <= 0.00001f ? glm::vec2(0.0f) : (to - from) / d;
    return {from + s * u, to - s * u};
}

class TighteningInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }

    // Builds level `n` with the scripted player and plays until it has taken the hint holes
    // up to index `taken` (the whole order when -1).
    void PlayUntilTaken(int n, int taken = -1) {
        root = Sewing::SewingLevelLoader::Build(n);
        ASSERT_NE(root, nullptr);
        // The first levels are lessons that hide holes; these checks watch every hole in play.
        root->GetComponent<SewingManager>()->useTutorial = false;
        player = &root->AddComponent<Sewing::SewingAutoPlayer>();
        level = root->GetComponent<Sewing::SewingLevel>();
        ASSERT_NE(level, nullptr);
        const int last = taken < 0 ? static_cast<int>(level->hintOrder.size()) - 1 : taken;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            eng->Step();
            manager = SewingManager::instance();
            if (manager && player->nextHintIndex() > last) return;
        }
        FAIL() << "the scripted player did not take hint hole " << last;
    }

    // The closed tight stitches just before the open one: the stitches a pull moves.
    std::set<const SewingLinePainter*> TightRun() const {
        std::set<const SewingLinePainter*> run;
        const SewingLinePainter* open = manager->ActiveLine();
        for (const SewingLinePainter* line = open ? Previous(*open) : nullptr; line; line = Previous(*line)) {
            if (line->isClosed() && !line->sewingSpine()->isTighten()) break;
            run.insert(line);
        }
        return run;
    }

    std::vector<const SewingLinePainter*> JointStitches() const {
        std::vector<const SewingLinePainter*> out;
        for (const auto& ref : manager->lines) {
            if (ref && ref->isClosed() && HasBothJoints(*ref)) out.push_back(ref.get());
        }
        return out;
    }

    // Distance of every hole from its destination hole.
    std::map<const SewingHole*, float> SeamGaps() const {
        std::map<const SewingHole*, float> gaps;
        for (const auto& ref : manager->holes) {
            const SewingHole* hole = ref.get();
            if (hole && hole->destinationHole)
                gaps[hole] = glm::distance(glm::vec2(hole->position()), glm::vec2(hole->destinationHole->position()));
        }
        return gaps;
    }

    std::unique_ptr<engine::Engine> eng;
    engine::SceneObject* root = nullptr;
    Sewing::SewingAutoPlayer* player = nullptr;
    const Sewing::SewingLevel* level = nullptr;
    SewingManager* manager = nullptr;
};

void ExpectTargets(const Targets& actual, const Targets& expected, const char* what) {
    EXPECT_NEAR(actual.start.x, expected.start.x, 1e-4f) << what;
    EXPECT_NEAR(actual.start.y, expected.start.y, 1e-4f) << what;
    EXPECT_NEAR(actual.end.x, expected.end.x, 1e-4f) << what;
    EXPECT_NEAR(actual.end.y, expected.end.y, 1e-4f) << what;
}

TEST_F(TighteningInPlay, TightStitchesMoveTheirTargetsFromTheirHolesASlackOneHoldsThoseBeforeIt) {
    // The chick: the head (dynamic) is sewn to the body (static) by three stitches between the
    // parts, each followed by one along the body or the head, which has no joints. Watched from
    // the first hop to the closed seam: every frame, each stitch's targets either stay or are
    // where one tightening step from its holes puts them.
    root = Sewing::SewingLevelLoader::Build(2);
    ASSERT_NE(root, nullptr);
    player = &root->AddComponent<Sewing::SewingAutoPlayer>();
    eng->Step();
    manager = SewingManager::instance();
    ASSERT_NE(manager, nullptr);
    const Line::LineConfig* config = Line::LineConfig::instance();
    ASSERT_NE(config, nullptr);
    std::map<const SewingHole*, float> gapsAtStart = SeamGaps();

    int pulls = 0, heldBack = 0, frame = 0;
    for (; frame < 60 * 60 && !manager->isWinStarted && !manager->isFinished; ++frame) {
        SewingLinePainter* open = manager->ActiveLine();
        ASSERT_NE(open, nullptr);
        Sewing::ThreadRope& rope = open->sewingSpine()->rope();
        std::map<const SewingLinePainter*, Targets> before;
        for (const auto* line : JointStitches()) before[line] = TargetsOf(*line);
        const auto runBefore = TightRun();
        const float paidBefore = rope.movingOffset();
        eng->Step();
        // A capture closes the open stitch and starts the next: nothing to compare that frame.
        if (manager->isWinStarted || manager->isFinished || manager->ActiveLine() != open) continue;

        const bool pulled = rope.GetIsPulling();
        const float paid = rope.movingOffset() - paidBefore;
        const auto runAfter = TightRun();
        for (const auto& [line, was] : before) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " stitch " << line->startHole->name() << "->"
                                            << line->endHole->name());
            const Targets now = TargetsOf(*line);
            const bool moved = !(now == was);
            if (pulled) {
                // A pull of f beyond the reach: v = f / pullingMaxForce * tightManualValue.
                const float v = rope.PullingForce() / open->pullingMaxForce * config->tightManualValue;
                if (runBefore.count(line) || moved) ExpectTargets(now, Expected(*line, v), "pulled");
                if (runBefore.count(line)) ++pulls;
                if (!runBefore.count(line) && paid == 0.0f) {
                    EXPECT_FALSE(moved) << "a slack stitch after it stops the walk";
                    ++heldBack;
                }
            } else if (paid > 0.0f) {
                // Thread paid out moves the tight run by at most half of what was paid out.
                if (!runAfter.count(line)) {
                    EXPECT_FALSE(moved) << "a slack stitch after it stops the walk";
                    ++heldBack;
                }
                if (moved) {
                    const glm::vec2 a{line->startHole->position()}, b{line->endHole->position()};
                    const float s = glm::distance(now.start, a);
                    EXPECT_NEAR(glm::distance(now.end, b), s, 1e-4f) << "both parts are pulled alike";
                    EXPECT_LE(s, std::min(paid * 0.5f, glm::distance(a, b)) + 1e-4f);
                    EXPECT_NEAR(glm::distance(a, now.start) + glm::distance(now.start, b), glm::distance(a, b), 1e-4f)
                        << "the target lies between the holes";
                }
            } else {
                EXPECT_FALSE(moved) << "without a pull the targets stay";
            }
        }
        if (HasFailure()) return;
    }
    EXPECT_TRUE(manager->isWinStarted) << "the seam was not closed after " << frame << " frames";
    EXPECT_EQ(JointStitches().size(), 3u);
    EXPECT_GT(pulls, 0);
    EXPECT_GT(heldBack, 0) << "no stitch was ever held back by a slack one";

    // The torn head was drawn onto the body: every seam hole lies at its destination.
    for (const auto& [hole, gap] : SeamGaps()) {
        EXPECT_LT(gap, hole->winDistance()) << hole->name() << " from " << gapsAtStart.at(hole);
        EXPECT_LT(gap, gapsAtStart.at(hole) * 0.2f);
    }
}

TEST_F(TighteningInPlay, LettingGoMidSeamLeavesTheTargetsAndThePartsComeToRest) {
    PlayUntilTaken(2);
    if (HasFatalFailure()) return;
    const auto stitches = JointStitches();
    ASSERT_EQ(stitches.size(), 3u);
    // Pull until the run has reached the middle stitch, then let go.
    const SewingLinePainter* middle = stitches[1];
    const Targets middleAtStart = TargetsOf(*middle);
    for (int frame = 0; frame < 60 * 20 && TargetsOf(*middle) == middleAtStart; ++frame) eng->Step();
    ASSERT_FALSE(TargetsOf(*middle) == middleAtStart) << "the pull never reached the middle stitch";
    ASSERT_FALSE(manager->isWinStarted);
    player->SetEnabled(false);
    engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, engine::Input::mousePosition());

    eng->Step();
    eng->Step();
    std::map<const SewingLinePainter*, Targets> held;
    for (const auto* line : stitches) held[line] = TargetsOf(*line);
    for (int frame = 0; frame < 3 * 60; ++frame) {
        eng->Step();
        for (const auto* line : stitches) ASSERT_TRUE(TargetsOf(*line) == held[line]) << "frame " << frame;
    }
    // Still: no part moves, and the seam keeps its gaps.
    const auto gaps = SeamGaps();
    for (int frame = 0; frame < 30; ++frame) eng->Step();
    for (const auto& cloth : manager->clothes) {
        EXPECT_FALSE(cloth->IsMoving()) << cloth->name();
        EXPECT_LT(glm::length(cloth->rigidbody2D()->velocity()), 1e-3f) << cloth->name();
    }
    for (const auto& [hole, gap] : SeamGaps()) EXPECT_NEAR(gap, gaps.at(hole), 1e-3f) << hole->name();
    EXPECT_FALSE(manager->isFinished);
}

// --- A frame of the level in play ---------------------------------------------------------

class PictureInPlay : public TighteningInPlay {
protected:
    std::array<int, 3> Pixel(const std::vector<std::uint8_t>& px, glm::vec2 screen) const {
        return sewingtest::PixelAt(px, target->width(), target->height(), glm::vec2(screen));
    }
    static bool Near(sewingtest::Rgb a, sewingtest::Rgb b, int tolerance) { return sewingtest::Near(a, b, tolerance); }
    std::unique_ptr<render::RenderTarget> target;
};

TEST_F(PictureInPlay, TakenStitchesShowTheThreadBetweenTheirHoles) {
    render::RenderTargetOptions options;
    options.headless = true;
    target = render::RenderTarget::Create(options);
    ASSERT_TRUE(target);
    render::RenderSystem system(*eng, *target);
    PlayUntilTaken(2, 3);  // the head's first hole, two along the body and one back on the head
    if (HasFatalFailure()) return;
    player->SetEnabled(false);
    engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, engine::Input::mousePosition());
    for (int frame = 0; frame < 30; ++frame) eng->Step();
    ASSERT_FALSE(manager->isFinished);
    const render::Camera& camera = *manager->camera;

    system.RenderFrame();
    const auto px = target->ReadPixels();
    if (const char* out = std::getenv("SEWING_PICTURE")) target->WriteScreenshot(out);
    auto screen = [&](glm::vec3 world) { return glm::vec2(camera.WorldToScreenPoint(world)); };
    auto rgbText = [](std::array<int, 3> c) { return testing::Message() << c[0] << "," << c[1] << "," << c[2]; };
    // The thread is drawn 0.375 wide: a point of a stitch that sags a little still lies within
    // a few pixels of the straight line between its holes.
    const std::array<int, 3> thread{217, 26, 64};
    auto threadNear = [&](glm::vec2 p) {
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (Near(Pixel(px, p + glm::vec2(dx, dy)), thread, 12)) return true;
        return false;
    };

    for (const char* path : {"Toy/Head", "Toy/Body"}) {
        const auto rgb = Pixel(px, screen(root->transform().Find(path)->position()));
        EXPECT_TRUE(Near(rgb, {255, 224, 64}, 12)) << path << " " << rgbText(rgb);
    }
    // Stitches alternate in front of the cloth and behind it: a front stitch shows its thread,
    // a back one lies hidden behind the cloth it crosses.
    auto front = [&](const Sewing::SewingLinePainter* line) {
        return line && line != manager->lines.front().get() && line->sewingLineRenderer() &&
               line->sewingLineRenderer()->lineIsFront;
    };
    // Holes still to take show their dark mark; a taken hole has its mark hidden and, where a
    // front stitch runs through it, the thread (but not the first stitch's: the loose tail that
    // started it has been pulled away).
    int taken = 0;
    for (const auto& ref : manager->holes) {
        const glm::vec2 p = screen(ref->position());
        const auto rgb = Pixel(px, p);
        if (!ref->IsTaken()) {
            EXPECT_TRUE(rgb[0] < 90 && rgb[1] < 90 && rgb[2] < 90) << ref->name() << " " << rgbText(rgb);
        } else if (ref.get() != level->hintOrder.front().get()) {
            EXPECT_FALSE(Near(rgb, {38, 38, 38}, 30)) << ref->name() << ": a taken hole's mark is hidden";
            // (The thread head's ball, where the thread ends, covers what lies under it.)
            const glm::vec2 head = manager->sewingNeedle1Instance->GetThreadPoint();
            const bool underHead = glm::distance(head, glm::vec2(ref->position())) < 0.5f;
            if ((front(ref->startLine()) || front(ref->endLine())) && !underHead) {
                EXPECT_TRUE(threadNear(p)) << ref->name() << " " << rgbText(rgb);
            }
            ++taken;
        }
    }
    EXPECT_EQ(taken, 3);
    // Along every sewn stitch but the loose first one, at the middle of its holes: the thread of
    // a front stitch, the cloth over a back one.
    int stitches = 0, shown = 0;
    for (const auto& line : manager->lines) {
        if (!line->isClosed() || line.get() == manager->lines.front().get()) continue;
        const glm::vec2 middle = (screen(line->startHole->position()) + screen(line->endHole->position())) * 0.5f;
        if (front(line.get())) {
            EXPECT_TRUE(threadNear(middle)) << line->startHole->name() << "->" << line->endHole->name() << " "
                                            << rgbText(Pixel(px, middle));
            ++shown;
        } else {
            EXPECT_TRUE(Near(Pixel(px, middle), {255, 224, 64}, 12)) << "back stitch " << line->startHole->name() << "->"
                                                                        << line->endHole->name();
        }
        ++stitches;
    }
    EXPECT_EQ(stitches, 2);
    EXPECT_EQ(shown, 1);
}

}  // namespace
