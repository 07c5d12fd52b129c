// One frame of a root with the game's thirteen controllers (mirrored, empty bodies) and ten
// view controllers, against the bare loop over the same virtual calls; and the singleton
// lookup every controller accessor makes, against a direct component read.
#include "platform/base/Log.h"
#include "platform/ecs/Markers.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/GameRootT.h"
#include "toolkit/ECSGame/GameTimeController.h"
#include "toolkit/ECSGame/Id.h"
#include "toolkit/ECSGame/ViewController.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
using namespace KestruneTools::ECSGame;

// Each N makes a distinct type, so the registry can hold several controllers that add nothing to
// Controller and differ only by name and type.
template <int N>
class Ctl : public Controller {};
// Base of the SkinCtl types, which take their rate of 2 from here. Setup registers it as abstract,
// so it serves as a parent and not as a controller of its own.
class Every2 : public Controller {
public:
    int updateEvery() const override { return 2; }
};
template <int N>
class SkinCtl : public Every2 {};
class Every30 : public Controller {
public:
    int updateEvery() const override { return 30; }
};
class Time : public GameTimeController {
public:
    void ApplyOfflineTime(float, OfflineType) override {}
};
// Derives from ViewController with itself as the argument. The barrier in OnUpdate writes nothing,
// but keeps the compiler from treating the body as empty.
template <int N>
class View : public ViewController<View<N>> {
public:
    void OnUpdate() override { benchmark::ClobberMemory(); }
};
class Root : public GameRootT<Root> {};

// The fold over the comma operator registers the views from left to right, so 0 to 9 give
// "Bench.View0" to "Bench.View9".
template <int... N>
void RegisterViews(reflect::Registry& reg, std::integer_sequence<int, N...>) {
    (RegisterViewController<View<N>>(reg, "Bench.View" + std::to_string(N)), ...);
}

// Builds a complete game root for one benchmark and tears it down again. The engine comes first,
// then the types, then the registry pointer, and the root last, since it needs all of them.
struct Setup {
    Setup() {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60);
        eng = std::make_unique<engine::Engine>();
        ecs::World::DisposeDefault();
        // Eleven concrete controllers are registered by name in this constructor, while
        // BM_RootFrame expects 13 on the root. Adding or removing one here means changing that
        // number too.
        reg.Class<Ctl<1>>("Bench.C1").Base<Controller>();
        reg.Class<Ctl<2>>("Bench.C2").Base<Controller>();
        reg.Class<Ctl<3>>("Bench.C3").Base<Controller>();
        reg.Class<Every30>("Bench.Rate").Base<Controller>();
        reg.Class<Every2>("Bench.Skin").Base<Controller>().Abstract();
        reg.Class<SkinCtl<4>>("Bench.C4").Base<Every2>();
        reg.Class<SkinCtl<5>>("Bench.C5").Base<Every2>();
        reg.Class<SkinCtl<6>>("Bench.C6").Base<Every2>();
        reg.Class<SkinCtl<7>>("Bench.C7").Base<Every2>();
        reg.Class<Ctl<8>>("Bench.C8").Base<Controller>();
        reg.Class<Ctl<9>>("Bench.C9").Base<Controller>();
        reg.Class<Time>("Bench.Time").Base<GameTimeController>().Marker(ecs::UpdateAfter::Of<Ctl<8>>());
        RegisterECSGameTypes(reg);
        RegisterViews(reg, std::make_integer_sequence<int, 10>{});
        GameRoot::SetTypeRegistry(&reg);
        root = &engine::SceneObject::Create("Root").AddComponent<Root>();
    }
    ~Setup() {
        // The engine goes while the registry still exists. Left to member destruction, reg would
        // die before eng, because members are destroyed in reverse order of declaration.
        eng.reset();
        ecs::World::DisposeDefault();
        // The static pointer refers to this object's own reg, so it is cleared before reg is
        // destroyed.
        GameRoot::SetTypeRegistry(nullptr);
    }
    std::unique_ptr<engine::Engine> eng;
    reflect::Registry reg;
    Root* root = nullptr;
};

void BM_RootFrame(benchmark::State& state) {
    Setup s;
    // SkipWithError ahead of the loop makes the range-for run zero iterations, so a wrong setup
    // reports an error and no time.
    if (s.root->controllers().size() != 13 || s.root->views().size() != 10)
        state.SkipWithError(("bad setup: " + std::to_string(s.root->controllers().size()) + " controllers, " +
                             std::to_string(s.root->views().size()) + " views").c_str());
    for (auto _ : state) s.root->UpdatePlayerLoop(1.0f / 60);
}
BENCHMARK(BM_RootFrame);

// The same 23 virtual calls without counters, time keeping or the game-time update.
void BM_BareVirtualLoop(benchmark::State& state) {
    Setup s;
    // Both lists are fetched before timing. The loop then calls each controller on every pass,
    // whatever its updateEvery returns.
    const auto controllers = s.root->controllers();
    const auto views = s.root->views();
    for (auto _ : state) {
        for (Controller* c : controllers) c->OnUpdate();
        for (ViewControllerBase* v : views) v->OnUpdate();
    }
}
BENCHMARK(BM_BareVirtualLoop);

void BM_GetSingleEntity(benchmark::State& state) {
    Setup s;
    // Fifty more entities, each made with an Id, so the lookup runs in a populated world.
    for (int i = 0; i < 50; ++i) ECSUtils::CreateEntity(Id{i});
    for (auto _ : state) benchmark::DoNotOptimize(ECSUtils::GetSingleEntity<GameTimeData>());
}
BENCHMARK(BM_GetSingleEntity);

void BM_DirectComponentRead(benchmark::State& state) {
    Setup s;
    // The entity is looked up once, outside the loop, which leaves only the read by entity in the
    // measured time.
    const ecs::Entity e = ECSUtils::GetSingleEntity<GameTimeData>();
    for (auto _ : state) benchmark::DoNotOptimize(ECSUtils::GetComponentData<GameTimeData>(e));
}
BENCHMARK(BM_DirectComponentRead);

}  // namespace
