// One whole frame of a level in play with 40 closed stitches: the engine step with its fixed
// physics step, the thread solves and the sewing manager, once without drawing and once drawn
// to the headless software target. The level is a long straight seam of 41 holes between a
// fixed part and a loose one, sewn by the scripted player through the pointer input; then the
// finger circles the last hole within the thread's reach, so the open stitch is solved every
// frame while nothing pulls and the level stays in play. Every frame runs one fixed step, and
// the frame time is set against a phone's 16.7 ms frame budget.
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/SewingRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/tween/TweenManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using engine::Json;

namespace {

constexpr int kHoles = 41;  // 40 stitches between them
constexpr float kSpacing = 1.4f;  // beyond the capture radius of the next hole
constexpr float kPartWidth = 2.5f;
constexpr float kTornGap = 2.5f;
constexpr float kOverlap = 0.3f;
constexpr double kFrameBudgetUs = 16'700.0;

Json Hole(int index, const char* destination) {
    Json fields = Json::object();
    if (destination) fields["destinationHole"] = {{"ref", std::string(destination)}};
    return {{"name", "H" + std::to_string(index)},
            {"components", Json::array({{{"type", "Sewing.SewingHole"}, {"fields", fields}}})},
            {"children", Json::array({{{"name", "Mark"},
                                       {"components", Json::array({{{"type", "Sewing.MarkSprite"},
                                                                    {"fields", {{"size", 0.5}, {"color", {0.25, 0.2, 0.2, 1}}}}}})}}})}};
}

// A part whose holes stand in a column along its inner edge (x = edge), top to bottom; the
// cloth reaches kOverlap past that edge, so assembled the two parts overlap at the seam.
Json Part(const std::string& name, float x, float edge, int holes, const std::string& other, bool isStatic,
          std::array<float, 3> color) {
    const float height = kSpacing * static_cast<float>(kHoles / 2 + 2);
    const float w = kPartWidth / 2.0f, h = height / 2.0f;
    const float left = edge < 0.0f ? -w - kOverlap : -w, right = edge > 0.0f ? w + kOverlap : w;
    Json children = Json::array();
    for (int i = 1; i <= holes; ++i) {
        // The last hole's destination lies one spacing off its partner, so the seam can never
        // be finished properly: however tight the parts are drawn, the level stays in play.
        const std::string destination = "Toy/" + other + "/H" + std::to_string(std::min(i, kHoles / 2));
        Json hole = Hole(i, other.empty() ? nullptr : destination.c_str());
        const float y = kSpacing * static_cast<float>(kHoles / 4 - (i - 1));  // centred on the seam
        hole["transform"] = {{"position", {edge, y, -0.05}}};
        children.push_back(hole);
    }
    return {{"name", name},
            {"transform", {{"position", {x, 0.0, 0}}}},
            {"components",
             Json::array({{{"type", "Sewing.ClothBody"},
                           {"fields",
                            {{"isStatic", isStatic}, {"boxSize", {kPartWidth, height}}, {"mass", 1.0},
                             {"linearDamping", 4.0}, {"angularDamping", 6.0}, {"jointFrequency", 5.0},
                             {"jointDampingRatio", 1.0}, {"jointMaxForce", 150.0}}}},
                          {{"type", "Sewing.ClothShape"},
                           {"fields",
                            {{"pieces", Json::array({{{"kind", "polygon"},
                                                      {"points", {{left, -h}, {right, -h}, {right, h}, {left, h}}},
                                                      {"color", {color[0], color[1], color[2], 1}},
                                                      {"z", 0.0}}})}}}},
                          {{"type", "Sewing.SewingCloth"}}})},
            {"children", children}};
}

// The long seam, on top of the first shipped level's thread tuning and manager: the hint
// order zigzags Left/H1, Right/H1, Left/H2 ... Left/H21.
Json LongSeamLevel(const Json& shipped) {
    Json level = shipped;
    level["name"] = "LongSeam";
    Json& fields = level["components"][1]["fields"];
    fields["levelName"] = "Long seam";
    fields["cameraSize"] = 17.0;
    Json order = Json::array();
    for (int i = 1; i <= kHoles; ++i) {
        const int n = (i + 1) / 2;
        order.push_back({{"ref", (i % 2 ? "Toy/Left/H" : "Toy/Right/H") + std::to_string(n)}});
    }
    fields["hintOrder"] = order;
    const float half = kPartWidth / 2.0f;
    Json toy = {{"name", "Toy"},
                {"components", Json::array({{{"type", "Sewing.SewingToy"},
                                             {"fields",
                                              {{"toyParts", {{{"ref", "Toy/Left"}}, {{"ref", "Toy/Right"}}}},
                                               {"toyTornParts", {{{"ref", "Torn/Left"}}, {{"ref", "Torn/Right"}}}}}}}})},
                {"children", Json::array({Part("Left", -half, half, kHoles / 2 + 1, "Right", true, {0.9f, 0.4f, 0.1f}),
                                          Part("Right", half, -half, kHoles / 2, "", false, {0.2f, 0.5f, 0.9f})})}};
    Json torn = {{"name", "Torn"},
                 {"children", Json::array({{{"name", "Left"}, {"transform", {{"position", {-half, 0.0, 0}}}}},
                                           {{"name", "Right"}, {"transform", {{"position", {half + kTornGap, 0.0, 0}}}}}})}};
    level["children"] = Json::array({toy, torn});
    return level;
}

// A content folder holding the stitch and the long seam as regular level 1; removed at the end.
class LongSeamContent {
public:
    LongSeamContent() {
        root_ = fs::temp_directory_path() / ("sew_bench_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "templates/levels");
        const auto stitch = engine::Resources::LoadJson("templates/levels/Stitch");
        const auto shipped = engine::Resources::LoadJson("templates/levels/Level1");
        if (!stitch || !shipped) return;
        std::ofstream(root_ / "templates/levels/Stitch.json") << stitch->dump();
        std::ofstream(root_ / "templates/levels/Level1.json") << LongSeamLevel(*shipped).dump();
        if (const auto config = engine::Resources::LoadJson("templates/GameConfig"))
            std::ofstream(root_ / "templates/GameConfig.json") << config->dump();
        engine::Resources::SetContentRoot(root_);
        engine::Resources::ClearCache();
        ok_ = true;
    }
    ~LongSeamContent() {
        engine::Resources::SetContentRoot({});
        engine::Resources::ClearCache();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    bool ok() const { return ok_; }

private:
    fs::path root_;
    bool ok_ = false;
};

// The test clock: every frame lasts one fixed step.
struct FixedClock {
    FixedClock() { engine::Time::SetFixedFrameDelta(0.02f); }
    ~FixedClock() { engine::Time::SetFixedFrameDelta(0); }
};

void RunLevelFrame(benchmark::State& state, bool draw) {
    engine::Log::SetEcho(false);
    LongSeamContent content;
    if (!content.ok()) {
        state.SkipWithError("shipped stitch or level not found");
        return;
    }
    Sewing::RegisterSewingTypes(reflect::Registry::Default());
    const auto problems = Sewing::LevelLinter::Check(std::string("templates/levels/Level1"));
    if (!problems.empty()) {
        state.SkipWithError(("long seam rejected: " + problems.front()).c_str());
        return;
    }
    FixedClock clock;
    {
        auto eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        std::unique_ptr<render::RenderTarget> target;
        std::unique_ptr<render::RenderSystem> system;
        if (draw) {
            render::RenderTargetOptions options;
            options.headless = true;
            target = render::RenderTarget::Create(options);
            if (!target) {
                state.SkipWithError("no headless render target");
                return;
            }
            system = std::make_unique<render::RenderSystem>(*eng, *target);
        }
        engine::SceneObject* root = Sewing::SewingLevelLoader::Build(1);
        if (!root) {
            state.SkipWithError("long seam not built");
            return;
        }
        auto* player = &root->AddComponent<Sewing::SewingAutoPlayer>();
        int frames = 0;
        for (; frames < 50 * 600 && player->nextHintIndex() < kHoles; ++frames) eng->Step();
        const Sewing::SewingManager* manager = Sewing::SewingManager::instance();
        int closed = 0;
        for (const auto& hole : manager->holes) closed += hole && hole->IsTaken() ? 1 : 0;
        --closed;  // the first hole starts the thread
        if (closed != kHoles - 1 || manager->lines.size() != static_cast<std::size_t>(kHoles)) {
            state.SkipWithError(("scripted player closed only " + std::to_string(closed) + " stitches").c_str());
            return;
        }
        engine::DestroyImmediate(player);

        // The finger keeps its hold and circles from where it stopped, well within the reach.
        const float radius = 25.0f;  // pixels
        const glm::vec2 centre = engine::Input::mousePosition() - glm::vec2(radius, 0.0f);
        long frame = 0;
        const auto started = std::chrono::steady_clock::now();
        for (auto _ : state) {
            const float a = static_cast<float>(frame++ % 360) * 0.0349f;
            engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, centre + radius * glm::vec2(std::cos(a), std::sin(a)));
            eng->Step();
        }
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count() /
                          static_cast<double>(state.iterations());
        if (manager->isFinished || Brodix::GameManager::instance()->result() != Brodix::GameManager::Result::None) {
            state.SkipWithError("the level ended while measured");
        }
        state.counters["closed_stitches"] = closed;
        state.counters["us_per_frame"] = us;
        state.counters["budget_ratio"] = us / kFrameBudgetUs;
        state.counters["sew_frames"] = frames;
    }
}

void BM_LevelFrame(benchmark::State& state) { RunLevelFrame(state, false); }
BENCHMARK(BM_LevelFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameDrawn(benchmark::State& state) { RunLevelFrame(state, true); }
BENCHMARK(BM_LevelFrameDrawn)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
