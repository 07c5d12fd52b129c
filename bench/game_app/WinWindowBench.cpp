// The win window against the 16.7 ms frame budget: one frame of the shipped window during the
// coin payout (fifteen coins bursting and flying to the counter, the reward counting up, the
// counter climbing, the stars and the bar on screen), stepped and drawn headless; and the same
// frame stepped without drawing, which separates the game's own work from the software
// rasteriser's fill of a full-screen window.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/App/BrodixRoot.h"
#include "game/App/GameRegistration.h"
#include "game/App/GameSave.h"
#include "game/App/Money/BrodixMoneySoakEffect.h"
#include "game/App/Windows/BrodixWinLevelWindow.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "platform/base/Log.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/CanvasDrawer.h"
#include "platform/ui/Core/RectTransform.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/SaveFront.h"
#include "toolkit/UI/Windows.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// In seconds, like perFrame below, so their quotient is a plain ratio: a frame of 8.33 ms gives
// about 0.5.
constexpr double kBudget = 1.0 / 60.0;

// Builds the game's objects, steps them on the fixed clock until the coins are flying, then times
// single engine steps. Both variants share this whole path; draw only decides whether a
// RenderSystem is attached.
void WinWindowFrame(benchmark::State& state, bool draw) {
    engine::Log::SetEcho(false);
    engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    // The process id keeps two runs at the same time out of each other's save data.
    const auto dataDir = std::filesystem::temp_directory_path() / ("winwindow-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::Application::SetDataPath(dataDir.string());
    // These statics outlive a call, and one process runs this function several times, so the
    // previous run's state is dropped before Setup builds on it.
    KestruneTools::ECSGame::SaveFront::ResetState();
    KestruneTools::ECSGame::GameRoot::SetTypeRegistry(nullptr);
    ecs::World::DisposeDefault();
    Brodix::GameSave::Setup();
    {
        auto eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        render::RenderTargetOptions o;
        o.headless = true;
        auto target = render::RenderTarget::Create(o);
        if (!target) {
            state.SkipWithError("no render target");
            return;
        }
        render::RenderTarget* t = target.get();
        // The target exists even when nothing is drawn, so both variants lay the window out for
        // the same screen size. The safe area covers the full screen, with no inset.
        engine::Application::SetScreenProvider([t] {
            engine::ScreenInfo s;
            s.width = t->width();
            s.height = t->height();
            s.safeArea = {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
            return s;
        });
        std::unique_ptr<render::RenderSystem> system;
        if (draw) system = std::make_unique<render::RenderSystem>(*eng, *target);
        Brodix::RegisterGameTypes(reflect::Registry::Default());
        services::SimulatedSdkSettings settings;
        // A million simulated seconds is 60 million frames at 1/60 s, so initialisation can't
        // complete by itself during the run; FinishInit ends it at a fixed point, after the first
        // step.
        settings.initDelaySeconds = 1e6f;
        auto sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        sdk->SetCompletionMode(services::CompletionMode::Immediate);
        sdk->SetPacing(false);
        services::PublisherSdk::Scope scope(*sdk);
        Brodix::BrodixHalcyraLinks::Reset();

        engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
        engine::SceneObject::Create("BrodixRoot").AddComponent<Brodix::BrodixRoot>();
        engine::SceneObject::Create("Level").AddComponent<Brodix::GameManager>().starsCount = 3;
        auto& wrapperObject = engine::SceneObject::Create("HalcyraManager");
        wrapperObject.AddComponent<Brodix::BrodixHalcyraManager>();
        eng->Step();
        sdk->FinishInit();

        auto& canvas = engine::SceneObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        auto& managerObject = engine::SceneObject::Create("Windows", &canvas.transform());
        managerObject.AddComponent<ui::RectTransform>();
        managerObject.AddComponent<KestruneTools::UI::Windows>();
        auto* window = KestruneTools::UI::Windows::Get<Brodix::BrodixWinLevelWindow>(
            engine::Resources::LoadTemplate("templates/Windows/BrodixWinLevelWindow"), false);
        engine::Instantiate(engine::Resources::LoadTemplate("templates/ui/CoinPayout"), &canvas.transform());
        if (!window) {
            state.SkipWithError("no win window");
            return;
        }
        eng->Step();
        window->Show();
        // 72 steps of 1/60 s are 1.2 s of game time, however long they take to compute.
        for (int i = 0; i < 72; ++i) eng->Step();  // stars in, no-thanks shown
        window->_activeRv->OnButtonClicked();      // the bar: a second, then the video, then the payout
        // 80 steps are about 1.33 s: the bar's second uses 60 of them, which leaves some 20 for
        // the video and the start of the payout. A longer bar or a waiting ad needs a higher count
        // here.
        for (int i = 0; i < 80; ++i) eng->Step();  // coins out, the reward counting
        Brodix::BrodixMoneySoakEffect* effect = Brodix::BrodixMoneySoakEffect::instance();
        double seconds = 0;
        int frames = 0;
        for (auto _ : state) {
            // A burst ends after a while but the loop may run much longer, so a new one starts
            // whenever the last has finished. This happens before the clock is read, so
            // ms_per_frame leaves the launch out, while the library's own time includes it.
            if (effect && !effect->running()) effect->Explode(500);  // keep coins in flight
            const auto start = std::chrono::steady_clock::now();
            eng->Step();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++frames;
        }
        // The guard avoids a division by zero when the loop made no pass.
        const double perFrame = seconds / static_cast<double>(frames > 0 ? frames : 1);
        state.counters["screen_w"] = t->width();
        state.counters["screen_h"] = t->height();
        state.counters["draw_calls"] = ui::CanvasDrawer::lastFrame().drawCalls;
        // A perFrame of 0.005 s reports 5 ms here and a share of 0.3 below.
        state.counters["ms_per_frame"] = perFrame * 1e3;
        state.counters["share_of_16.7ms"] = perFrame / kBudget;
        // The render system refers to both the engine and the target, so it goes first. The engine
        // is then destroyed by hand while the SDK, its scope and the target still live; leaving it
        // to scope exit would destroy those before it.
        system.reset();
        eng.reset();
        Brodix::BrodixHalcyraLinks::Reset();
    }
    ecs::World::DisposeDefault();
    // The fixed delta is process-wide and would otherwise carry over into whatever runs next.
    engine::Time::SetFixedFrameDelta(0);
    std::error_code ec;
    // With the error code, a folder that can't be removed doesn't throw and the result stands.
    std::filesystem::remove_all(dataDir, ec);
}
void WinWindowFrameDuringPayoutDrawn(benchmark::State& state) { WinWindowFrame(state, true); }
void WinWindowFrameDuringPayoutStepped(benchmark::State& state) { WinWindowFrame(state, false); }
// No iteration count is set, so the library may call the function repeatedly while it looks for
// one, and each call repeats the whole setup.
BENCHMARK(WinWindowFrameDuringPayoutDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(WinWindowFrameDuringPayoutStepped)->Unit(benchmark::kMicrosecond);

}  // namespace
