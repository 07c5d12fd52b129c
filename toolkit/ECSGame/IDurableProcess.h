#pragma once
#include <concepts>

namespace KestruneTools::ECSGame {

// Registry marker of the records that behave as durable processes (records stay plain, so the
// interface is a marker and the operations are checked by the concept below).
struct IDurableProcess {};

template <class T>
concept DurableProcessRecord = requires(T p, const T cp) {
    { cp.paused } -> std::convertible_to<bool>;
    { cp.finished() } -> std::convertible_to<bool>;
    { p.elapsed } -> std::convertible_to<float>;
    { cp.speed() } -> std::convertible_to<float>;
    { cp.ticksOffline } -> std::convertible_to<bool>;
};

}  // namespace KestruneTools::ECSGame
