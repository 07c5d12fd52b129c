// Cost of one software-rendered frame with a thread-like line strip and a dense mesh,
// against the 16.7 ms budget of a 60 Hz frame.
#include "platform/base/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTarget.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

using namespace render;

namespace {

// Spans x from -2 to 2 and y from -3 to 3, with a sine wave in z. A grid of 40 by 25 cells has 41
// * 26 = 1066 vertices, shared between neighbouring cells.
std::shared_ptr<Mesh> GridMesh(int columns, int rows) {
    auto m = std::make_shared<Mesh>();
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x) {
            float fx = static_cast<float>(x) / columns, fy = static_cast<float>(y) / rows;
            m->vertices.push_back({fx * 4.0f - 2.0f, fy * 6.0f - 3.0f, 0.2f * std::sin(fx * 6.0f)});
            m->colors.push_back(Color(fx, fy, 0.5f, 1.0f));
        }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            // Rows are columns + 1 vertices apart. With 40 columns, cell x = 0, y = 1 starts at 41
            // and gives the triangles 41, 42, 83 and 41, 83, 82.
            int i = y * (columns + 1) + x;
            m->triangles.insert(m->triangles.end(), {i, i + 1, i + columns + 2, i, i + columns + 2, i + columns + 1});
        }
    return m;
}

// Needs at least two points, since t divides by points - 1. The strip runs from x = -2.2 to 2.2 at
// a constant z of -1.
std::vector<glm::vec3> Thread(int points) {
    std::vector<glm::vec3> p;
    for (int i = 0; i < points; ++i) {
        float t = static_cast<float>(i) / (points - 1);
        p.push_back({t * 4.4f - 2.2f, std::sin(t * 12.0f) * 1.5f, -1.0f});
    }
    return p;
}

void FrameOnTheSoftwareTarget(benchmark::State& state) {
    engine::Log::SetEcho(false);
    RenderTargetOptions o;
    o.headless = true;
    auto target = RenderTarget::Create(o);
    if (!target) {
        state.SkipWithError("no render target");
        return;
    }
    CameraView camera;
    auto mesh = GridMesh(40, 25);  // 2,000 triangles
    auto points = Thread(101);
    LineStyle style;
    style.widthCurve = AnimationCurve::Linear(0.15f, 0.05f);
    style.colorGradient = Gradient::Between(Color::Red(), Color::Blue());
    DrawList list;
    double seconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // The list is reused, so it has to be emptied before this frame's mesh and line go in.
        list.Clear();
        list.AddMesh(mesh, glm::mat4(1.0f), Color::White(), nullptr);
        list.AddLine(points, style);
        target->Clear(Color(0.9f, 0.9f, 0.95f, 1.0f));
        target->drawer().Draw(list, camera);
        target->Present();
        // Summed by hand because the per-frame counters below are worked out inside the function,
        // before the library reports its own time.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double perFrameUs = seconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = perFrameUs;
    // 16700 is the frame budget in microseconds, so a frame of 835 gives a share of 0.05.
    state.counters["share_of_16.7ms"] = perFrameUs / 16700.0;
    state.counters["triangles"] = target->drawer().trianglesDrawn();
}
BENCHMARK(FrameOnTheSoftwareTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
