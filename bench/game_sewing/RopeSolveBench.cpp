// One solve of a full thread rope (101 points) against one step of Box2D's rope on 101
// vertices, the library rope a developer would otherwise reach for. Allocations made inside
// the timed loop are counted through a replaced global operator new.
#include "game/Sewing/Thread/ThreadRope.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_rope.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kPoints = 101;

// The pen circles the start hole; radius 15 stays within reach, 23 pulls beyond it.
glm::vec3 PenAt(long frame, float radius) {
    const float a = static_cast<float>(frame % 3600) * 0.01f;
    return {radius * std::cos(a), radius * std::sin(a), 0.0f};
}

void BM_ThreadRopeSolve(benchmark::State& state) {
    const float radius = static_cast<float>(state.range(0));
    Sewing::ThreadRope rope;
    rope.maxLength = 20.0f;
    rope.fixLastPoint = true;
    rope.manualRecalc = true;
    rope.Init({0, 0, 0});
    for (long frame = 0; !rope.lastClosed; ++frame) {
        rope.pen = glm::vec3(0.25f * static_cast<float>(frame), 0.0f, 0.0f);
        rope.RecalcPoints();
    }
    if (rope.Points().size() != kPoints) {
        state.SkipWithError("rope is not full");
        return;
    }
    long frame = 0;
    const long before = alloc_counter::count.load();
    for (auto _ : state) {
        rope.pen = PenAt(frame++, radius);
        rope.RecalcPoints();
        benchmark::DoNotOptimize(rope.GetIsPulling());
        benchmark::DoNotOptimize(rope.Points().data());
    }
    state.counters["allocs_per_solve"] = static_cast<double>(alloc_counter::count.load() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThreadRopeSolve)->Arg(15)->Arg(23);

void BM_Box2dRopeStep(benchmark::State& state) {
    std::vector<b2Vec2> vertices(kPoints);
    std::vector<float> masses(kPoints, 1.0f);
    for (int i = 0; i < kPoints; ++i) {
        vertices[i].Set(0.2f * static_cast<float>(i), 0.0f);
    }
    masses[0] = 0.0f;  // the first vertex follows the given position
    b2RopeDef def;
    def.vertices = vertices.data();
    def.count = kPoints;
    def.masses = masses.data();
    def.gravity.Set(0.0f, -10.0f);
    b2Rope rope;
    rope.Create(def);
    const int iterations = static_cast<int>(state.range(0));
    long frame = 0;
    const long before = alloc_counter::count.load();
    for (auto _ : state) {
        const glm::vec3 p = PenAt(frame++, 1.0f);
        rope.Step(1.0f / 60.0f, iterations, b2Vec2(p.x, p.y));
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_solve"] = static_cast<double>(alloc_counter::count.load() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_Box2dRopeStep)->Arg(1)->Arg(8);

}  // namespace
