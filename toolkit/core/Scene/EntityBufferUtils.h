#pragma once
// Collection helpers over an entity's per-entity list.
#include "platform/ecs/DynamicBuffer.h"

#include <functional>
#include <type_traits>

namespace KestruneTools::Utils {

// True when some element satisfies condition; false without a condition. Each element is
// handed over as a copy, so a condition that changes the list leaves no dangling reference.
template <class T>
bool Any(const ecs::DynamicBuffer<T>& items, const std::type_identity_t<std::function<bool(const T&)>>& condition) {
    if (!condition) return false;
    for (int i = 0; i < items.Length(); ++i) {
        const T item = items.ElementAt(i);
        if (condition(item)) return true;
    }
    return false;
}

}  // namespace KestruneTools::Utils
