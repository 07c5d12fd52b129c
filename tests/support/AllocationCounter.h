#pragma once
// Replaces the global allocation functions with ones over malloc/free that count every
// allocation and, while asked to, remember the largest single one. The definitions live here,
// so include this header in exactly one source file of a test or benchmark program.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace alloc_counter {
inline std::atomic<long> count{0};
inline std::atomic<bool> trackLargest{false};
inline std::atomic<std::size_t> largest{0};

inline void* Allocate(std::size_t size) noexcept {
    count.fetch_add(1, std::memory_order_relaxed);
    if (trackLargest.load(std::memory_order_relaxed) && size > largest.load(std::memory_order_relaxed))
        largest.store(size, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace alloc_counter

// Every form comes from the same malloc/free pair (a sanitizer checks that new and delete
// match); g++ cannot see that and warns at -O2.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = alloc_counter::Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return alloc_counter::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return alloc_counter::Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
