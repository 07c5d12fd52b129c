// Frame-loop cost: 10,000 components with a trivial Update, stepped on the fixed test clock.
// Reports nanoseconds per component update and the share of a 16.7 ms frame budget taken.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Time/Time.h"

#include <benchmark/benchmark.h>

namespace {

class Tick : public engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_FrameLoop(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    const int count = static_cast<int>(state.range(0));
    {
        engine::Engine eng;
        for (int i = 0; i < count; ++i) engine::SceneObject::Create("o").AddComponent<Tick>();
        eng.Step();  // Starts
        for (auto _ : state) eng.Step();
        // Inverted iteration-invariant rates: seconds per iteration divided by the value.
        const auto kPerIteration = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
        state.counters["ns_per_update"] = benchmark::Counter(count * 1e-9, kPerIteration);
        state.counters["frame_budget_share"] = benchmark::Counter(1.0 / 60.0, kPerIteration);
    }
    engine::Time::SetFixedFrameDelta(0);
}

}  // namespace

BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);
