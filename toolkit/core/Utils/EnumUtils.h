#pragma once
// Helpers over enumerations described with BOOST_DESCRIBE_ENUM.
#include "toolkit/core/Utils/RandomUtils.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace KestruneTools::Utils {

// Every value in ascending order of value compared as unsigned (negative values last).
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) { values.push_back(d.value); });
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::stable_sort(values.begin(), values.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
    return values;
}

template <class E, class Action>
void ForEach(Action&& action) {
    for (const E value : EnumValues<E>()) {
        action(value);
    }
}

// A uniformly random value of the enumeration (value-initialised for one without values).
template <class E>
E RandomEnumElement() {
    const std::vector<E> values = EnumValues<E>();
    return values.empty() ? E{} : values[static_cast<std::size_t>(RandomInd(static_cast<std::int32_t>(values.size())))];
}
template <class E>
E RandomValue() {
    return RandomEnumElement<E>();
}

}  // namespace KestruneTools::Utils
