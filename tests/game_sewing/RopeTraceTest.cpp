// The regular rope's solves, bit for bit: scripted drags, captures, shortening and undo are run
// on a rope of each template setting, and every point of every frame is folded into one hash per
// scenario. The hashes were recorded from the rope as it shipped; a change to how the rope is
// built or dispatched that moves any point by any amount fails here. Set KT_PRINT_ROPE_TRACE=1
// to print the hashes (only to record them again after a deliberate change of the rope rules).
#include "game/Sewing/Thread/ThreadRope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Sewing::ThreadRope;

class Trace {
public:
    void Add(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Mix(bits);
    }
    void Add(const ThreadRope& rope) {
        Mix(static_cast<std::uint32_t>(rope.Points().size()));
        for (const glm::vec3& p : rope.Points()) {
            Add(p.x);
            Add(p.y);
            Add(p.z);
        }
        Add(rope.CurrentLength());
        Add(rope.movingOffset());
        Mix(rope.lastClosed ? 1u : 0u);
        Mix(rope.isTighten ? 1u : 0u);
    }
    std::uint64_t value() const { return hash_; }

private:
    void Mix(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xffu;
            hash_ *= 1099511628211ull;  // FNV-1a 64
        }
    }
    std::uint64_t hash_ = 14695981039346656037ull;
};

struct Setting {
    const char* name;
    bool tied;
    bool multiple;
    bool fixMaxLength;
    bool firstThread;
    float maxLength;
    float segment;
    std::uint64_t expected;
};

// One stitch's life: a winding drag that fills the rope and pulls beyond its reach, a capture,
// shortening in uneven steps with a solve after each until tight, an undo that reopens it and
// a last drag.
std::uint64_t TraceOf(const Setting& s) {
    Trace trace;
    ThreadRope rope;
    rope.maxLength = s.maxLength;
    rope.sewingSegmentLength = s.segment;
    rope.fixLastPoint = s.tied;
    rope.fixMaxLength = s.fixMaxLength;
    rope.useMultipleRecalc = s.multiple;
    rope.withoutStartHole = s.firstThread;
    rope.manualRecalc = true;
    rope.onIncreased = [&trace](ThreadRope&, float amount) { trace.Add(amount); };
    rope.onDecreased = [&trace](ThreadRope&, float cut, float rest) {
        trace.Add(cut);
        trace.Add(rest);
    };
    rope.onFullTight = [&trace](ThreadRope&) { trace.Add(-1.0f); };
    const glm::vec3 start(0.5f, -0.25f, 0.0f);
    rope.pen = start;
    rope.Init(start);
    for (int frame = 0; frame < 400; ++frame) {
        const float t = static_cast<float>(frame) * 0.037f;
        const float r = 0.06f * static_cast<float>(frame);
        rope.pen = start + glm::vec3(r * std::cos(t), r * std::sin(1.3f * t), 0.0f);
        rope.RecalcPoints();
        if (rope.GetIsPulling()) trace.Add(rope.PullingForce());
        trace.Add(rope);
    }
    const glm::vec3 end(2.0f, 1.5f, 0.0f);
    rope.pen = end;
    rope.SetEndPoint(end);
    rope.UpdatePointsMaxLength();
    rope.Dispose();
    for (int frame = 0; frame < 300 && !rope.Points().empty(); ++frame) {
        rope.DecLength(0.05f + 0.03f * static_cast<float>(frame % 7));
        rope.Update();
        trace.Add(rope);
    }
    rope.SetEndPoint(std::nullopt);
    rope.UndoDispose();
    for (int frame = 0; frame < 60; ++frame) {
        rope.pen = end + glm::vec3(0.1f * static_cast<float>(frame), -0.05f * static_cast<float>(frame), 0.0f);
        rope.RecalcPoints();
        trace.Add(rope);
    }
    return trace.value();
}

TEST(ThreadRopeTrace, EverySettingSolvesExactlyAsRecorded) {
    const Setting settings[] = {
        {"tied", true, false, true, false, 20.0f, 0.2f, 0x82e01593a732eb2full},
        {"tiedMultiple", true, true, true, false, 20.0f, 0.2f, 0x8687d5a7138b076aull},
        {"loose", false, false, false, false, 20.0f, 0.2f, 0x288bdfc6108c2be3ull},
        {"firstThread", false, false, true, true, 3.5f, 0.25f, 0xc3fe14dd405b3903ull},
        {"levelStitch", true, false, true, false, 3.5f, 0.25f, 0x43fe884262299eb6ull},
        {"oddLength", true, true, false, false, 7.3f, 0.3f, 0xdb9a460fdcc2c60eull},
    };
    const bool print = std::getenv("KT_PRINT_ROPE_TRACE") != nullptr;
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        const std::uint64_t got = TraceOf(s);
        if (print) std::printf("%s 0x%016llxull\n", s.name, static_cast<unsigned long long>(got));
        EXPECT_EQ(got, s.expected) << std::hex << "0x" << got;
    }
}

}  // namespace
