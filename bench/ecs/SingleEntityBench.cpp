// Finding the one entity that holds a component in a world of 1,000 entities: the query the
// controllers run on every access to their state. Side by side: the manager's own list of
// holders (no copy), a copied list, and a scan of every entity as the baseline.
#include "platform/ecs/World.h"

#include <benchmark/benchmark.h>
#include <boost/describe.hpp>

#include <stdexcept>

namespace {
struct Position {
    float x, y;
};
BOOST_DESCRIBE_STRUCT(Position, (), (x, y))
struct TipsCount {
    int count;
};
BOOST_DESCRIBE_STRUCT(TipsCount, (), (count))

struct Fixture {
    ecs::World world{"bench"};
    Fixture() {
        auto& em = world.GetEntityManager();
        for (int i = 0; i < 1000; ++i) {
            ecs::Entity e = em.CreateEntity();
            em.AddComponentData(e, Position{float(i), 0});
            if (i == 617) em.AddComponentData(e, TipsCount{3});
        }
    }
};

ecs::Entity Single(std::span<const ecs::Entity> s) {
    if (s.size() != 1) throw std::runtime_error("not single");
    return s[0];
}

void BM_SingleEntityFromHolders(benchmark::State& state) {
    Fixture f;
    const auto& type = reflect::TypeOf<TipsCount>();
    for (auto _ : state) benchmark::DoNotOptimize(Single(f.world.GetEntityManager().EntitiesWith(type)));
}
BENCHMARK(BM_SingleEntityFromHolders);

void BM_SingleEntityCopiedList(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        auto v = f.world.GetEntityManager().GetEntitiesWith<TipsCount>();
        benchmark::DoNotOptimize(Single(v));
    }
}
BENCHMARK(BM_SingleEntityCopiedList);

void BM_SingleEntityScanAll(benchmark::State& state) {
    Fixture f;
    auto& em = f.world.GetEntityManager();
    for (auto _ : state) {
        ecs::Entity found;
        int n = 0;
        for (ecs::Entity e : em.GetAllEntities())
            if (em.HasComponent<TipsCount>(e)) {
                found = e;
                ++n;
            }
        if (n != 1) throw std::runtime_error("not single");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SingleEntityScanAll);
}  // namespace
