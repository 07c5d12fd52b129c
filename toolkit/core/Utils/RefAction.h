#pragma once
// Callbacks that change one to four values in place (read, change, write back).
#include <functional>

namespace KestruneTools {

template <class T1, class T2 = void, class T3 = void, class T4 = void>
struct RefActionOf {
    using type = std::function<void(T1&, T2&, T3&, T4&)>;
};
template <class T1>
struct RefActionOf<T1, void, void, void> {
    using type = std::function<void(T1&)>;
};
template <class T1, class T2>
struct RefActionOf<T1, T2, void, void> {
    using type = std::function<void(T1&, T2&)>;
};
template <class T1, class T2, class T3>
struct RefActionOf<T1, T2, T3, void> {
    using type = std::function<void(T1&, T2&, T3&)>;
};

template <class T1, class T2 = void, class T3 = void, class T4 = void>
using RefAction = typename RefActionOf<T1, T2, T3, T4>::type;

}  // namespace KestruneTools
