// Undo on the shipped levels: a property test over seeded random capture and undo sequences
// (the level after them equals a level played to the same point without the undone steps),
// the joint flags that the priority rule switches, the pending automatic tightening, the
// share of rope points a reopened stitch keeps, and the quota policy the level installs.
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingStepManager.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/Undo/UndoManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/engine/Time/Time.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Sewing::SewingHole;
using Sewing::SewingLinePainter;
using Sewing::SewingManager;
using Sewing::SewingStepManager;

// Everything of a level that undo must put back, with holes and stitches named by index.
struct LevelState {
    // Links are stored as indices into the manager's hole and line lists, since the two levels
    // being compared live in different engines and their pointers can never match. -1 stands for
    // no link.
    struct Hole {
        bool taken = false;
        int prev = -1, next = -1, startLine = -1, endLine = -1;
    };
    // Holds one thread between two holes. An open stitch has end -1, because its endHole is not
    // set to a listed hole.
    struct Stitch {
        int start = -1, end = -1;
        bool closed = false;
        std::vector<glm::vec3> points;
        int jointStart = -1, jointEnd = -1;  // cloth part of each joint; -1: none
    };
    // Joints are compared by their position in the cloth's list, so undo has to bring back their
    // order as well as their values.
    struct Joint {
        glm::vec2 anchor{0.0f}, target{0.0f};
        bool enabled = true;
    };
    struct Cloth {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::vector<Joint> joints;
    };
    std::vector<Hole> holes;
    std::vector<Stitch> stitches;
    std::vector<Cloth> clothes;
};

// Searches by identity, not by value. A null hole gives -1 even when the list itself holds an
// empty reference, because the null test comes before the comparison.
int IndexOf(const std::vector<engine::Ref<SewingHole>>& list, const SewingHole* hole) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (hole && list[i].get() == hole) return static_cast<int>(i);
    return -1;
}

int IndexOf(const std::vector<engine::Ref<SewingLinePainter>>& list, const SewingLinePainter* line) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (line && list[i].get() == line) return static_cast<int>(i);
    return -1;
}

// Drops joints already marked for destruction. Captures are often taken right after an undo with
// no frame in between, when such a joint can still be attached to the cloth but no longer counts.
std::vector<physics::TargetJoint2D*> LiveJoints(const Sewing::SewingCloth& cloth) {
    auto joints = cloth.gameObject().GetComponents<physics::TargetJoint2D>();
    std::erase_if(joints, [](const physics::TargetJoint2D* j) { return j->IsDestroying(); });
    return joints;
}

// Copies the level into plain values, so the result stays usable after the engine that owned the
// level is gone. It changes nothing in the level and may be called between any two steps.
LevelState Capture(const SewingManager& manager) {
    LevelState state;
    for (const auto& ref : manager.holes) {
        const SewingHole* h = ref.get();
        LevelState::Hole hole;
        hole.taken = h->IsTaken();
        hole.prev = IndexOf(manager.holes, h->prevHole());
        hole.next = IndexOf(manager.holes, h->nextHole());
        hole.startLine = IndexOf(manager.lines, h->startLine());
        hole.endLine = IndexOf(manager.lines, h->endLine());
        state.holes.push_back(hole);
    }
    // Finds the cloth part that carries the joint by comparing game objects, as the joint is a
    // component of the part it pulls.
    auto clothOf = [&](const SewingLinePainter::JointInfo& info) {
        const physics::TargetJoint2D* joint = info.joint.get();
        // Treats a joint on its way out as no joint, which keeps this in line with LiveJoints.
        if (!joint || joint->IsDestroying()) return -1;
        for (std::size_t i = 0; i < manager.clothes.size(); ++i)
            if (&manager.clothes[i]->gameObject() == &joint->gameObject()) return static_cast<int>(i);
        // A live joint on an object outside the cloth list gets its own value, so Differ does not
        // mistake it for a missing joint (-1).
        return -2;
    };
    for (const auto& ref : manager.lines) {
        const SewingLinePainter* line = ref.get();
        LevelState::Stitch stitch;
        stitch.start = IndexOf(manager.holes, line->startHole.get());
        stitch.end = IndexOf(manager.holes, line->endHole.get());
        stitch.closed = line->isClosed();
        // The points are copied, so later changes to the rope do not reach the captured state.
        stitch.points = line->sewingSpine()->rope().Points();
        stitch.jointStart = clothOf(line->startJoint());
        stitch.jointEnd = clothOf(line->endJoint());
        state.stitches.push_back(stitch);
    }
    for (const auto& ref : manager.clothes) {
        LevelState::Cloth cloth;
        cloth.position = ref->transform().position();
        cloth.rotation = ref->transform().rotation();
        for (const physics::TargetJoint2D* j : LiveJoints(*ref)) cloth.joints.push_back({j->anchor(), j->target(), j->enabled()});
        state.clothes.push_back(cloth);
    }
    return state;
}

// Absolute tolerance for positions, anchors, targets and quaternion components. It absorbs float
// rounding and nothing larger.
constexpr float kEps = 1e-5f;

bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) <= kEps; }
bool Near(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) <= kEps; }

// The first difference, or empty when the two states agree.
std::string Differ(const LevelState& a, const LevelState& b) {
    std::ostringstream out;
    // The sizes must agree before the loop, which reads both lists with the indices of the first.
    if (a.holes.size() != b.holes.size()) return "hole count";
    for (std::size_t i = 0; i < a.holes.size(); ++i) {
        const auto &x = a.holes[i], &y = b.holes[i];
        if (x.taken != y.taken || x.prev != y.prev || x.next != y.next || x.startLine != y.startLine ||
            x.endLine != y.endLine) {
            // In these messages the value from a stands left of the slash and the one from b right
            // of it: "taken 1/0" means taken in a and free in b.
            out << "hole " << i << " taken " << x.taken << "/" << y.taken << " prev " << x.prev << "/" << y.prev
                << " next " << x.next << "/" << y.next << " lines " << x.startLine << "," << x.endLine << "/"
                << y.startLine << "," << y.endLine;
            return out.str();
        }
    }
    if (a.stitches.size() != b.stitches.size()) {
        out << "stitch count " << a.stitches.size() << "/" << b.stitches.size();
        return out.str();
    }
    for (std::size_t i = 0; i < a.stitches.size(); ++i) {
        const auto &x = a.stitches[i], &y = b.stitches[i];
        if (x.start != y.start || x.end != y.end || x.closed != y.closed || x.jointStart != y.jointStart ||
            x.jointEnd != y.jointEnd) {
            out << "stitch " << i << " holes " << x.start << "-" << x.end << "/" << y.start << "-" << y.end
                << " closed " << x.closed << "/" << y.closed << " joints " << x.jointStart << "," << x.jointEnd << "/"
                << y.jointStart << "," << y.jointEnd;
            return out.str();
        }
        // The open stitch is the thread in the player's hand: undo gives it back a little
        // shorter than it was dragged, and the next drag replaces it.
        if (!x.closed && i + 1 == a.stitches.size()) continue;
        // Reached by closed stitches, and by an open one that is not the last. The point loop
        // below reads y with x's indices, so the counts are compared first.
        if (x.points.size() != y.points.size()) {
            out << "stitch " << i << " points " << x.points.size() << "/" << y.points.size();
            return out.str();
        }
        for (std::size_t p = 0; p < x.points.size(); ++p)
            if (!Near(x.points[p], y.points[p])) {
                out << "stitch " << i << " point " << p;
                return out.str();
            }
    }
    for (std::size_t c = 0; c < a.clothes.size(); ++c) {
        const auto &x = a.clothes[c], &y = b.clothes[c];
        // Rotations are compared component by component. A quaternion and its negation describe
        // the same turn but count as different here, so undo has to restore the stored value
        // itself.
        if (!Near(x.position, y.position) || glm::length(glm::vec4(x.rotation.x - y.rotation.x, x.rotation.y - y.rotation.y,
                                                                   x.rotation.z - y.rotation.z, x.rotation.w - y.rotation.w)) > kEps) {
            out << "cloth " << c << " pose";
            return out.str();
        }
        if (x.joints.size() != y.joints.size()) {
            out << "cloth " << c << " joints " << x.joints.size() << "/" << y.joints.size();
            return out.str();
        }
        for (std::size_t j = 0; j < x.joints.size(); ++j) {
            if (!Near(x.joints[j].anchor, y.joints[j].anchor) || !Near(x.joints[j].target, y.joints[j].target) ||
                x.joints[j].enabled != y.joints[j].enabled) {
                // Prints the enabled flags alone, though anchor and target are tested too: a
                // message ending in "enabled 1/1" means that the anchor or the target has moved.
                out << "cloth " << c << " joint " << j << " enabled " << x.joints[j].enabled << "/" << y.joints[j].enabled;
                return out.str();
            }
        }
    }
    return {};
}

// Owns one engine at a time. Level() replaces it, so references and pointers into a level are
// valid until the next Level() call; what must outlive it is kept as a LevelState.
class UndoStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // With a fixed delta a Step() advances game time by 1/60 s whatever the real time is, so
        // 60 steps make one second and runs can be repeated.
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        // The button callbacks are static. Without a reset, one installed by an earlier test would
        // still be called here.
        Sewing::InLevelButtons::Reset();
    }
    void TearDown() override {
        // The engine goes first, while the frame delta it ran with is still set; the static
        // settings are put back after it.
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
        Sewing::InLevelButtons::Reset();
    }
    // A fresh engine with shipped level n started (the first thread spawned).
    SewingManager& Level(int n, bool priority = true, const std::function<void(Brodix::GameConfig&)>& tune = {}) {
        // Destroys the old engine before the new one is built. Assigning the new one directly
        // would construct it while the old one was still alive.
        eng.reset();
        eng = std::make_unique<engine::Engine>();
        // The tween manager is a single shared instance, so it has to be attached anew to each
        // engine.
        tween::TweenManager::Instance().AttachTo(*eng);
        engine::SceneObject* root = Sewing::SewingLevelLoader::Build(n);
        EXPECT_NE(root, nullptr);
        auto* manager = root->GetComponent<SewingManager>();
        manager->useTutorial = false;
        // The switches are set after the level is built but before its first frame, so the code
        // that runs at level start already reads them. The undo type in the policy test depends on
        // this order.
        Config().tightByPriority = priority;
        if (tune) tune(Config());
        eng->Step();
        return *manager;
    }
    static Brodix::GameConfig& Config() { return *Brodix::GameConfig::instance(); }
    static SewingStepManager& Steps() { return *SewingStepManager::instance(); }

    // The player drags the thread to the hole: the open rope runs straight from its start to
    // the hole (a point count that depends on the two holes only), and the hole is captured.
    static void CaptureHole(SewingManager& manager, int index, int pointCount = 0) {
        SewingHole& hole = *manager.holes[static_cast<std::size_t>(index)];
        // Needs an open stitch: the line is used without a null check.
        SewingLinePainter* line = manager.ActiveLine();
        Sewing::ThreadRope& rope = line->sewingSpine()->rope();
        const glm::vec3 from = rope.StartPoint();
        const glm::vec3 to = hole.position();
        // The default count lies between 3 and 20. Hole 1 reached from hole 0 gives 3 + 7 % 18 =
        // 10 points; hole 2 from hole 1 gives 3 + 17 % 18 = 20. The same pair of holes gives the
        // same rope in both runs, whatever was undone before. An explicit pointCount must be at
        // least 2, since count - 1 is a divisor below.
        const int count =
            pointCount > 0 ? pointCount : 3 + (index * 7 + IndexOf(manager.holes, line->startHole.get()) * 3) % 18;
        std::vector<glm::vec3> points;
        for (int i = 0; i < count; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / (count - 1)));
        rope.SetPoints(points);
        // Puts the thread's head on the hole before the capture, as it would be at the end of a
        // drag. A level without a head skips this.
        if (Sewing::SewingNeedle1* needle = manager.sewingNeedle1Instance.get()) {
            needle->transform().SetPosition(to);
            needle->Apply(hole);
        }
        // Captures through the manager directly instead of waiting for a frame to notice the head
        // near the hole, so no time passes in this helper.
        manager.LineInHole(hole);
    }
    // Owns the scene that the tests' references point into; null until Level() is first called.
    std::unique_ptr<engine::Engine> eng;
};

// One capture or one undo; frames are stepped after a capture only when a later undo takes it
// back, so everything those frames change (physics, tightening) is undone too.
struct Op {
    bool undo = false;
    // Index of the hole to capture, or -1 for an undo, which takes back the newest live capture
    // whatever it was.
    int hole = -1;
    bool doomed = false;  // a capture that a later undo takes back
    int frames = 0;
};

// Builds the sequence in two passes. The first draws captures and undos while tracking which
// captures are live; the second hands out frames, which needs to know of each capture whether a
// later undo takes it back.
std::vector<Op> RandomOps(std::mt19937& rng, int holeCount, int length) {
    std::vector<Op> ops;
    std::vector<int> taken{0};  // the first hole is taken at spawn
    // Positions in ops of the captures still live, newest last. It grows and shrinks together with
    // taken, which holds one more entry for the first hole. Indices are used because push_back may
    // move the elements of ops.
    std::vector<std::size_t> stack;
    for (int i = 0; i < length; ++i) {
        std::vector<int> free;
        for (int h = 0; h < holeCount; ++h)
            if (std::find(taken.begin(), taken.end(), h) == taken.end()) free.push_back(h);
        // An undo is drawn with a 40 percent chance (0 to 39 out of 0 to 99). It is forced when no
        // hole is free and ruled out when nothing is live, so every undo in the list has a capture
        // to take back.
        const bool undo = !stack.empty() && (free.empty() || std::uniform_int_distribution<int>(0, 99)(rng) < 40);
        if (undo) {
            ops[stack.back()].doomed = true;
            stack.pop_back();
            taken.pop_back();
            ops.push_back({true, -1, false, 0});
        } else if (!free.empty()) {
            const int hole = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
            taken.push_back(hole);
            stack.push_back(ops.size());
            ops.push_back({false, hole, false, 0});
        }
    }
    // Frames after an op whose newest live capture is doomed.
    std::vector<std::size_t> live;
    // Replays the list with its own stack. For capture A, capture B, undo: B is doomed and gets 0
    // to 12 frames, while A and the undo get none, because A survives and the frames after it
    // could not be taken back.
    for (Op& op : ops) {
        if (op.undo) {
            live.pop_back();
        } else {
            // Turns the reference into an index. This works because ops is contiguous and does not
            // change size during the loop.
            live.push_back(static_cast<std::size_t>(&op - ops.data()));
        }
        // Not after an undo: the reopened thread's tip may lie within reach of another hole,
        // which the next frame would capture as a player's drag would.
        if (!op.undo && !live.empty() && ops[live.back()].doomed)
            op.frames = std::uniform_int_distribution<int>(0, 12)(rng);
    }
    return ops;
}

// Plays a level with undos and records its state wherever no doomed capture is live, then plays a
// fresh copy with the surviving captures alone. Each recorded state must equal the fresh level's
// state after the same number of captures.
TEST_F(UndoStepTest, RandomCapturesAndUndosLeaveTheLevelAsIfTheUndoneStepsNeverHappened) {
    const int levels = Sewing::SewingLevelLoader::LevelCount();
    ASSERT_GE(levels, 1);
    int compared = 0;
    for (int level = 1; level <= levels; ++level) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            // The seed follows from the level and the loop seed, for example 3 * 7919 + 2 = 23759
            // for level 2, seed 3. A failure can be replayed from the trace message.
            std::mt19937 rng(seed * 7919u + static_cast<unsigned>(level));
            // This pointer is valid until the reference level is built below; the checkpoints
            // taken from it are plain values and outlive it.
            SewingManager* played = &Level(level);
            const int holeCount = static_cast<int>(played->holes.size());
            const std::vector<Op> ops = RandomOps(rng, holeCount, 24);

            // Played with undos; the state recorded at each point where only surviving captures
            // are live, by the number of them.
            std::vector<std::pair<std::size_t, LevelState>> checkpoints;
            std::size_t live = 0;
            std::vector<bool> liveDoomed;
            for (const Op& op : ops) {
                if (op.undo) {
                    const int before = Steps().StepsCount();
                    Steps().UndoStep();
                    ASSERT_EQ(Steps().StepsCount(), before - 1);
                    --live;
                    liveDoomed.pop_back();
                } else {
                    CaptureHole(*played, op.hole);
                    ++live;
                    liveDoomed.push_back(op.doomed);
                }
                for (int f = 0; f < op.frames; ++f) eng->Step();
                // A frame can also capture a hole that the head happens to be near. The level
                // would then no longer match the op list, so the run stops here instead of
                // reporting a confusing difference later.
                ASSERT_EQ(Steps().StepsCount(), static_cast<int>(live)) << "a hole was captured by itself";
                // If the newest live capture survives, so do all those under it, as undo removes
                // from the top. For capture 3, capture 5, undo, capture 4, states are recorded
                // with 1, 1 and 2 live captures; an empty stack records the start state.
                if (liveDoomed.empty() || !liveDoomed.back()) checkpoints.emplace_back(live, Capture(*played));
            }

            // Played again, capturing only the surviving holes.
            std::vector<int> survivors;
            for (const Op& op : ops)
                if (!op.undo && !op.doomed) survivors.push_back(op.hole);
            SewingManager* reference = &Level(level);
            // prefixes[k] is the state after k surviving captures, with the freshly started level
            // at index 0.
            std::vector<LevelState> prefixes{Capture(*reference)};
            for (int hole : survivors) {
                // No frame is stepped here, matching the played run, where a surviving capture is
                // given no frames either.
                CaptureHole(*reference, hole);
                prefixes.push_back(Capture(*reference));
            }
            for (const auto& [count, state] : checkpoints) {
                ASSERT_LT(count, prefixes.size());
                const std::string difference = Differ(state, prefixes[count]);
                ASSERT_TRUE(difference.empty()) << "after " << count << " surviving captures: " << difference;
                ++compared;
            }
        }
    }
    // Guards against a run that passes because nothing was compared.
    EXPECT_GT(compared, 0);
}

TEST_F(UndoStepTest, UndoTurnsBackOnTheJointThatThePriorityRuleSwitchedOff) {
    // Hunt the shipped levels for a capture that switches an existing joint off.
    for (int level = 1; level <= Sewing::SewingLevelLoader::LevelCount(); ++level) {
        SewingManager& manager = Level(level);
        const int holes = static_cast<int>(manager.holes.size());
        // Starts at 1 because hole 0 is already taken when the first thread spawns.
        for (int a = 1; a < holes; ++a) {
            for (int b = 1; b < holes; ++b) {
                if (a == b) continue;
                // Each pair starts on a fresh level. This ends the life of the level that manager
                // refers to, which is why the hole count was copied beforehand.
                SewingManager& m = Level(level);
                CaptureHole(m, a);
                CaptureHole(m, b);
                const LevelState before = Capture(m);
                int disabledBefore = 0;
                for (const auto& c : before.clothes)
                    for (const auto& j : c.joints) disabledBefore += j.enabled ? 0 : 1;
                for (int c = 1; c < holes; ++c) {
                    if (c == a || c == b) continue;
                    CaptureHole(m, c);
                    const LevelState after = Capture(m);
                    int disabledAfter = 0;
                    // Counts joints that were on before the third capture and are off after it. A
                    // joint is matched by its index, so joints added by the capture are ignored as
                    // long as they come after the existing ones.
                    for (std::size_t k = 0; k < before.clothes.size(); ++k)
                        for (std::size_t j = 0; j < before.clothes[k].joints.size(); ++j)
                            disabledAfter += (before.clothes[k].joints[j].enabled && !after.clothes[k].joints[j].enabled);
                    // This capture switched nothing off, so it is taken back and the next
                    // candidate starts from the same two stitches.
                    if (disabledAfter == 0) {
                        Steps().UndoStep();
                        continue;
                    }
                    Steps().UndoStep();
                    // The full comparison covers the enabled flag of each joint, and with it the
                    // one that was just switched off. One such case is enough, so the test ends
                    // here.
                    EXPECT_EQ(Differ(Capture(m), before), "") << "level " << level << " holes " << a << "," << b << "," << c;
                    return;
                }
            }
        }
    }
    // Reports a skip instead of a pass when the hunt finds no case, since nothing was checked
    // then.
    GTEST_SKIP() << "no shipped level has two stitches in a row between parts under the priority rule";
}

TEST_F(UndoStepTest, UndoCancelsTheAutomaticTighteningThatTheLastHoleScheduled) {
    SewingManager& manager = Level(1, false);
    Config().autoTighting = true;
    Config().autotightingDelay = 0.5f;
    // Captures all the remaining holes; the last one schedules the tightening.
    for (int h = 1; h < static_cast<int>(manager.holes.size()); ++h) CaptureHole(manager, h);
    // One frame is about 0.017 s, well short of the 0.5 s delay, so the call is still pending when
    // the undo comes.
    eng->Step();
    EXPECT_FALSE(manager.useAutoTighting);
    Steps().UndoStep();
    // 60 frames make one second, twice the delay: a call that had not been cancelled would have
    // run by now.
    for (int f = 0; f < 60; ++f) eng->Step();
    EXPECT_FALSE(manager.useAutoTighting) << "a hole is free again, so the level must not tighten itself";

    // Without the undo the call runs.
    SewingManager& again = Level(1, false);
    Config().autoTighting = true;
    Config().autotightingDelay = 0.5f;
    for (int h = 1; h < static_cast<int>(again.holes.size()); ++h) CaptureHole(again, h);
    for (int f = 0; f < 60; ++f) eng->Step();
    // The counterpart to the first half, which would also pass if the tightening never ran at all.
    EXPECT_TRUE(again.useAutoTighting);
}

TEST(UndoKeptPoints, TheReopenedStitchKeepsItsShareOfPointsAndAtLeastTwo) {
    struct Row {
        int recorded;
        float share;
        int kept;
    };
    // The product is cut down, not rounded: 3 x 0.85 = 2.55 keeps 2 and 4 x 0.85 = 3.4 keeps 3.
    // The result is raised to 2 (2 x 0.85 = 1.7) but does not exceed the recorded count, so 1 and
    // 0 stay. Shares above 1 keep everything; negative ones and NaN keep the minimum.
    const Row rows[] = {{3, 0.85f, 2}, {20, 0.85f, 17}, {2, 0.85f, 2}, {1, 0.85f, 1}, {0, 0.85f, 0},
                        {4, 0.85f, 3}, {10, 1.0f, 10}, {10, 0.0f, 2}, {10, 7.0f, 10}, {10, -1.0f, 2},
                        {10, std::numeric_limits<float>::quiet_NaN(), 2}};
    for (const Row& row : rows) {
        EXPECT_EQ(SewingStepManager::KeptPoints(row.recorded, row.share), row.kept) << row.recorded << " x " << row.share;
    }
}

TEST_F(UndoStepTest, UndoOfAStitchOfTwentyPointsLeavesSeventeenAndPutsTheHeadOnTheLastOne) {
    SewingManager& manager = Level(1);
    const int hole = 1;
    CaptureHole(manager, hole, 20);
    // Copied before the undo, because the step that holds these points is removed by it.
    const std::vector<glm::vec3> recorded = Steps().steps.back().lines.back().spinePoints;
    ASSERT_EQ(recorded.size(), 20u);
    Steps().UndoStep();
    const auto& points = manager.ActiveRope()->Points();
    ASSERT_EQ(points.size(), 17u);
    // Index 16 is the seventeenth point, the last one kept: 20 x 0.85 = 17.
    EXPECT_TRUE(Near(points.back(), recorded[16]));
    const auto* head = manager.sewingNeedle1Instance.get();
    EXPECT_TRUE(Near(head->transform().position(), recorded[16]));
    EXPECT_FALSE(manager.holes[static_cast<std::size_t>(hole)]->IsTaken());
    EXPECT_FALSE(manager.ActiveLine()->isClosed());
    // The stitch that was taken back is itself the open one again, so a single line remains.
    EXPECT_EQ(manager.lines.size(), 1u);
}

TEST_F(UndoStepTest, UndoWithoutASnapshotChangesNothingAndTheLastUndoLocksRestart) {
    std::vector<bool> restart;
    // Installed before the level is built, so calls made while it starts are recorded too.
    Sewing::InLevelButtons::restartInteractable = [&](bool on) { restart.push_back(on); };
    SewingManager& manager = Level(2);
    const LevelState start = Capture(manager);
    // There is no step yet, so this must leave the level untouched.
    Steps().UndoStep();
    EXPECT_EQ(Differ(Capture(manager), start), "");
    CaptureHole(manager, 1);
    // Compares the whole history: one switch-off before the first capture, then one switch-on
    // caused by it, and no further calls.
    EXPECT_EQ(restart, std::vector<bool>({false, true}));
    Steps().UndoStep();
    EXPECT_EQ(restart.back(), false);
    EXPECT_EQ(Differ(Capture(manager), start), "");
}

TEST_F(UndoStepTest, TheUndoTypeChoosesThePolicyAndAnUnknownTypeLeavesNoneBehind) {
    struct Row {
        int type;
        bool policy;
        int quota;
    };
    // Types 0 and 1 install a policy with 2 and 3 undos; 2 and -1 must install none, and their
    // quota column is not read.
    const Row rows[] = {{0, true, 2}, {1, true, 3}, {2, false, 0}, {-1, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // The previous level's policy must not survive into a level without one.
        Level(1);
        eng->Step();
        // Proves that a policy exists before the switch, so a null instance after it means that it
        // was really removed.
        ASSERT_NE(Brodix::UndoManager::instance(), nullptr);
        Level(1, true, [&](Brodix::GameConfig& config) { config.undoType = static_cast<Sewing::UndoType>(row.type); });
        Brodix::UndoManager* policy = Brodix::UndoManager::instance();
        ASSERT_EQ(policy != nullptr, row.policy);
        if (policy) {
            EXPECT_EQ(static_cast<int>(policy->Type()), row.type);
            EXPECT_EQ(policy->UndosCount(), row.quota);
        }
        // Undo still works, free without a policy.
        SewingManager& manager = *SewingManager::instance();
        CaptureHole(manager, 1);
        // The policy has to hear about a capture, not just about undos.
        if (policy) {
            EXPECT_EQ(policy->Steps(), 1);
        }
        Steps().UndoStep();
        EXPECT_FALSE(manager.holes[1]->IsTaken());
    }
}

TEST_F(UndoStepTest, KeyRAppliesTheLastStepOnlyWhileShortcutsAreLiveAndCountsNoQuota) {
    SewingManager& manager = Level(4);
    CaptureHole(manager, 1);
    CaptureHole(manager, 2);
    Brodix::UndoManager* policy = Brodix::UndoManager::instance();
    ASSERT_NE(policy, nullptr);
    const int quota = policy->UndosCount();
    // The key is held for one frame and released for another, so the later press counts as a new
    // one.
    engine::Input::InjectKey(SDLK_r, true);
    eng->Step();
    engine::Input::InjectKey(SDLK_r, false);
    eng->Step();
    EXPECT_EQ(Steps().StepsCount(), 2) << "shortcuts are off outside the Develop mode";
    // The switch is static, so it is live for a single frame and turned off again before it can
    // affect other tests.
    engine::Shortcuts::SetLive(true);
    engine::Input::InjectKey(SDLK_r, true);
    eng->Step();
    engine::Shortcuts::SetLive(false);
    engine::Input::InjectKey(SDLK_r, false);
    eng->Step();
    EXPECT_EQ(Steps().StepsCount(), 1);
    EXPECT_FALSE(manager.holes[2]->IsTaken());
    EXPECT_EQ(policy->UndosCount(), quota) << "the developer key takes nothing from the quota";
}

}  // namespace
