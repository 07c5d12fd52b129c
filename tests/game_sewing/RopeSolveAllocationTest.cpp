// Counts heap allocations made by rope solves through a replaced global operator new.
#include "game/Sewing/ThreadRope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
}

// The replacements below pair malloc with free; g++ cannot see that new and delete are both ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The nothrow forms must come from the same pair, or a sanitizer sees the library's nothrow
// new released through our delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Sewing::ThreadRope;

TEST(ThreadRopeAllocation, NoSolveAllocatesOnceTheRopeIsStarted) {
    struct Setup {
        bool tied;
        bool multiple;
    };
    for (const Setup setup : {Setup{true, false}, Setup{false, false}, Setup{true, true}}) {
        ThreadRope rope;
        rope.maxLength = 20.0f;
        rope.fixLastPoint = setup.tied;
        rope.fixMaxLength = true;
        rope.useMultipleRecalc = setup.multiple;
        float paid = 0.0f;
        rope.onIncreased = [&paid](ThreadRope&, float amount) { paid += amount; };
        rope.Init({0, 0, 0});

        const long before = gAllocations.load();
        // Paying out (points inserted up to the full 101), pulling beyond reach, closing and
        // shortening until tight.
        for (int frame = 0; frame < 200; ++frame) {
            const float t = static_cast<float>(frame) * 0.05f;
            rope.pen = glm::vec3(static_cast<float>(frame) * 0.15f, 3.0f * std::sin(t), 0.0f);
            rope.RecalcPoints();
            rope.GetIsPulling();
        }
        EXPECT_EQ(rope.Points().size(), 101u);
        rope.pen = {5, 0, 0};
        rope.SetEndPoint(glm::vec3(5, 0, 0));
        rope.UpdatePointsMaxLength();
        rope.Dispose();
        for (int frame = 0; frame < 200; ++frame) {
            rope.DecLength(0.2f);
            rope.Update();
        }
        EXPECT_TRUE(rope.isTighten);
        EXPECT_EQ(gAllocations.load() - before, 0);
        EXPECT_GT(paid, 19.0f);
    }
}

}  // namespace
