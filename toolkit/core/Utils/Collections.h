#pragma once
// Generic helpers of Utils over sequences (any input range), lists (std::vector) and
// dictionaries (std::map / std::unordered_map). "Absent" items are null pointers; a missing
// result is the item type's value-initialised default. Index errors throw std::out_of_range.
#include "toolkit/core/Utils/RandomUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace KestruneTools::Utils {

namespace detail {

void ReportPartialOrderCycle(std::size_t count);
void ReportInvalidIndex(std::size_t count, std::int64_t ind);
[[noreturn]] void ThrowIndex(const char* what, std::size_t count, std::int64_t ind);

template <class R>
using Item = std::ranges::range_value_t<R>;

template <class T>
constexpr bool IsAbsent(const T& v) {
    if constexpr (std::is_pointer_v<T> || requires { v == nullptr; }) {
        return v == nullptr;
    } else {
        return false;
    }
}

// Three-way order of sort keys: numbers by value with NaN below every number, texts by
// byte order, anything else by its operator<.
template <class K>
int CompareKeys(const K& a, const K& b) {
    if constexpr (std::is_floating_point_v<K>) {
        const bool na = std::isnan(a), nb = std::isnan(b);
        if (na || nb) {
            return na == nb ? 0 : (na ? -1 : 1);
        }
    }
    if (a < b) {
        return -1;
    }
    return b < a ? 1 : 0;
}

template <class T>
std::string ItemText(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
        return item == nullptr ? std::string() : ItemText(*item);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(item));
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", item);
    } else {
        return std::string();  // no text form: pass a toString
    }
}

}  // namespace detail

// ---- Ordering ----

// Reorders the list so that every pair with compare(a, b) > 0 ("a must stand after b") ends
// in order; unconstrained items keep their relative order. compare is only called with the
// earlier item first. Passes over the list: at each index the item moves to just after the
// first later item it must follow, and the same index is examined again; passes repeat until
// one moves nothing. Constraints that form a cycle would make this run forever: the repeated
// state is detected, logged as an error, and the list is left in its current order (every
// item exactly once).
template <class T, class Compare>
void SortPartialOrder(std::vector<T>& items, Compare&& compare) {
    const std::size_t n = items.size();
    if (n < 2) {
        return;
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Cycle detection (Brent): the run after a move depends only on the order and the index.
    std::vector<std::size_t> mark;
    std::size_t markIndex = 0;
    std::uint64_t power = 1;
    std::uint64_t sinceMark = 0;
    bool cycle = false;
    bool changed = true;
    while (changed && !cycle) {
        changed = false;
        std::size_t i = 0;
        while (i < n - 1) {
            std::size_t j = i + 1;
            while (j < n && !(compare(std::as_const(items[order[i]]), std::as_const(items[order[j]])) > 0)) {
                ++j;
            }
            if (j == n) {
                ++i;
                continue;
            }
            std::rotate(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        order.begin() + static_cast<std::ptrdiff_t>(j) + 1);
            changed = true;
            if (!mark.empty() && markIndex == i && mark == order) {
                cycle = true;
                break;
            }
            if (++sinceMark == power) {
                mark = order;
                markIndex = i;
                power *= 2;
                sinceMark = 0;
            }
        }
    }
    if (cycle) {
        detail::ReportPartialOrderCycle(n);
    }
    std::vector<T> sorted;
    sorted.reserve(n);
    for (const std::size_t k : order) {
        sorted.push_back(std::move(items[k]));
    }
    items = std::move(sorted);
}

// Sorts by key (numbers by value, NaN lowest; texts by byte order), descending on request.
template <class T, class ByWhat>
void SortBy(std::vector<T>& items, ByWhat&& byWhat, bool descending = false) {
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        const int c = detail::CompareKeys(byWhat(a), byWhat(b));
        return descending ? c > 0 : c < 0;
    });
}

template <class T, class ByWhat>
std::vector<T>& SortedBy(std::vector<T>& items, ByWhat&& byWhat, bool descending = false) {
    SortBy(items, byWhat, descending);
    return items;
}

// Inserts in front of the first item whose key is >= the new key (<= when descending).
template <class T, class ByWhat>
void AddSorted(std::vector<T>& items, T item, ByWhat&& byWhat, bool descending = false) {
    const auto k = byWhat(item);
    for (std::size_t i = 0; i < items.size(); ++i) {
        int c = detail::CompareKeys(byWhat(items[i]), k);
        if (descending) {
            c = -c;
        }
        if (c >= 0) {
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), std::move(item));
            return;
        }
    }
    items.push_back(std::move(item));
}

// ---- Searching and guarded access ----

template <std::ranges::input_range R, class Pred>
detail::Item<R> Find(R&& items, Pred&& predicate) {
    for (auto&& item : items) {
        if (predicate(item)) {
            return item;
        }
    }
    return detail::Item<R>{};
}

template <std::ranges::input_range R, class Pred>
int FindIndex(R&& items, Pred&& predicate) {
    int i = 0;
    for (auto&& item : items) {
        if (predicate(item)) {
            return i;
        }
        ++i;
    }
    return -1;
}

template <std::ranges::input_range R, class Pred>
int FindLastIndex(R&& items, Pred&& predicate) {
    int i = 0, found = -1;
    for (auto&& item : items) {
        if (predicate(item)) {
            found = i;
        }
        ++i;
    }
    return found;
}

// The single match; the default when there is none or more than one.
template <std::ranges::input_range R, class Pred>
detail::Item<R> FindOnlyOne(R&& items, Pred&& predicate) {
    detail::Item<R> found{};
    bool any = false;
    for (auto&& item : items) {
        if (predicate(item)) {
            if (any) {
                return detail::Item<R>{};
            }
            found = item;
            any = true;
        }
    }
    return found;
}

template <class T, class Pred>
bool TryGetValue(const std::vector<T>& list, Pred&& predicate, T& t) {
    for (const T& item : list) {
        if (predicate(item)) {
            t = item;
            return true;
        }
    }
    t = T{};
    return false;
}

template <std::ranges::input_range R, class T>
int IndexOf(R&& items, const T& item) {
    return FindIndex(items, [&](const auto& x) { return x == item; });
}
template <std::ranges::input_range R, class T>
int IndexOfExpensive(R&& items, const T& item) {
    return IndexOf(items, item);
}

template <std::ranges::sized_range R>
bool IndIsValid(const R& list, std::int64_t ind) {
    return ind >= 0 && ind < static_cast<std::int64_t>(std::ranges::size(list));
}

// IndIsValid, logging "ind is invalid, count = {0}, ind = {1}" when false.
template <std::ranges::sized_range R>
bool DebugIndIsValid(const R& list, std::int64_t ind) {
    if (IndIsValid(list, ind)) {
        return true;
    }
    detail::ReportInvalidIndex(std::ranges::size(list), ind);
    return false;
}

template <std::ranges::random_access_range R>
detail::Item<R> GetElementSafe(const R& list, std::int64_t ind) {
    return IndIsValid(list, ind) ? std::ranges::begin(list)[ind] : detail::Item<R>{};
}

template <std::ranges::input_range R>
detail::Item<R> GetElementSafeExpensive(R&& items, std::int64_t ind) {
    if (ind < 0) {
        return detail::Item<R>{};
    }
    std::int64_t i = 0;
    for (auto&& item : items) {
        if (i++ == ind) {
            return item;
        }
    }
    return detail::Item<R>{};
}

// 0 below the range, count - 1 above it; -1 for an empty list and any ind >= 0.
template <std::ranges::sized_range R>
std::int64_t ClampInd(const R& list, std::int64_t ind) {
    const auto count = static_cast<std::int64_t>(std::ranges::size(list));
    if (ind < 0) {
        return 0;
    }
    return ind > count - 1 ? count - 1 : ind;
}

// The element at ClampInd; throws std::out_of_range for an empty list.
template <std::ranges::random_access_range R>
decltype(auto) ClampedInd(R&& list, std::int64_t ind) {
    if (std::ranges::empty(list)) {
        detail::ThrowIndex("ClampedInd", 0, ind);
    }
    return std::ranges::begin(list)[ClampInd(list, ind)];
}
template <std::ranges::random_access_range R>
decltype(auto) GetElementBounded(R&& list, std::int64_t ind) {
    return ClampedInd(std::forward<R>(list), ind);
}

template <std::ranges::sized_range R>
std::int64_t LastInd(const R& list) {
    return static_cast<std::int64_t>(std::ranges::size(list)) - 1;
}

template <class List>
std::size_t CountSafe(const List* list) {
    return list == nullptr ? 0 : list->size();
}

// ---- New lists (the input is never changed) ----

template <std::ranges::input_range R>
std::vector<detail::Item<R>> Filter(R&& items) {
    return std::vector<detail::Item<R>>(std::ranges::begin(items), std::ranges::end(items));
}

template <std::ranges::input_range R, class Pred>
std::vector<detail::Item<R>> Filter(R&& items, Pred&& filter) {
    std::vector<detail::Item<R>> out;
    for (auto&& item : items) {
        if (filter(item)) {
            out.push_back(item);
        }
    }
    return out;
}

template <std::ranges::input_range R>
std::vector<detail::Item<R>> FilterNulls(R&& items) {
    return Filter(items, [](const auto& x) { return !detail::IsAbsent(x); });
}

// Keeps the present results of convert (non-null pointers, engaged optionals).
template <std::ranges::input_range R, class Convert>
auto FilterConvert(R&& items, Convert&& convert) {
    using Out = std::decay_t<decltype(convert(*std::ranges::begin(items)))>;
    std::vector<Out> out;
    for (auto&& item : items) {
        Out v = convert(item);
        if (static_cast<bool>(v)) {
            out.push_back(std::move(v));
        }
    }
    return out;
}

template <std::ranges::input_range R, class Convert>
auto ConvertAll(R&& items, Convert&& convert) {
    std::vector<std::decay_t<decltype(convert(*std::ranges::begin(items)))>> out;
    for (auto&& item : items) {
        out.push_back(convert(item));
    }
    return out;
}

template <std::ranges::input_range R, class Convert>
auto ConvertAllWithInd(R&& items, Convert&& convert) {
    std::vector<std::decay_t<decltype(convert(*std::ranges::begin(items), 0))>> out;
    int i = 0;
    for (auto&& item : items) {
        out.push_back(convert(item, i++));
    }
    return out;
}

template <class Container>
Container Clone(const Container& items) {
    return items;
}

template <std::ranges::input_range R>
std::vector<detail::Item<R>> ToList(R&& items) {
    return Filter(items);
}

template <class T>
std::vector<T> ToListFromItem(T item) {
    std::vector<T> out;
    out.push_back(std::move(item));
    return out;
}

template <std::ranges::bidirectional_range R>
std::vector<detail::Item<R>> Reversed(R&& items) {
    return std::vector<detail::Item<R>>(std::ranges::rbegin(items), std::ranges::rend(items));
}

// Every item of getItems(c) for each c in order, duplicates kept.
template <std::ranges::input_range R, class GetItems>
auto Unify(R&& collections, GetItems&& getItems) {
    using Inner = decltype(getItems(*std::ranges::begin(collections)));
    std::vector<std::ranges::range_value_t<std::remove_cvref_t<Inner>>> out;
    for (auto&& c : collections) {
        for (auto&& item : getItems(c)) {
            out.push_back(item);
        }
    }
    return out;
}

inline std::vector<int> GetIndsList(int count) {
    std::vector<int> out(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(out.begin(), out.end(), 0);
    return out;
}
template <std::ranges::sized_range R>
std::vector<int> GetIndsList(const R& list) {
    return GetIndsList(static_cast<int>(std::ranges::size(list)));
}

// A copy in random order (engine's global generator).
template <std::ranges::input_range R>
std::vector<detail::Item<R>> Shuffle(R&& items) {
    std::vector<detail::Item<R>> out = Filter(items);
    const auto count = static_cast<std::int32_t>(out.size());
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        const std::int32_t r = Random(i, count - 1);
        std::swap(out[static_cast<std::size_t>(i)], out[static_cast<std::size_t>(r)]);
    }
    return out;
}

// ---- In-place changes ----

template <class T>
void AddIfNotExists(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}
template <class T, std::ranges::input_range R>
void AddRangeIfNotExists(std::vector<T>& list, R&& range) {
    for (auto&& item : range) {
        AddIfNotExists(list, static_cast<const T&>(item));
    }
}
template <class T>
void AddIfNotNull(std::vector<T>& list, T item) {
    if (!detail::IsAbsent(item)) {
        list.push_back(std::move(item));
    }
}
template <class T>
void AddRepetative(std::vector<T>& list, const T& item, int count) {
    for (int i = 0; i < count; ++i) {
        list.push_back(item);
    }
}
template <class T>
std::vector<T>& Adding(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return list;
}
template <class T, std::ranges::input_range R>
std::vector<T>& AddingRange(std::vector<T>& list, R&& items) {
    for (auto&& item : items) {
        list.push_back(item);
    }
    return list;
}
template <class T>
std::vector<T>& Without(std::vector<T>& list, const T& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
    return list;
}
template <class T>
void RemoveLast(std::vector<T>& list) {
    if (list.empty()) {
        detail::ThrowIndex("RemoveLast", 0, -1);
    }
    list.pop_back();
}
template <class T>
void RemoveNulls(std::vector<T>& list) {
    std::erase_if(list, [](const T& x) { return detail::IsAbsent(x); });
}
template <class T>
void Swap(std::vector<T>& list, std::int64_t ind1, std::int64_t ind2) {
    if (!IndIsValid(list, ind1) || !IndIsValid(list, ind2)) {
        detail::ThrowIndex("Swap", list.size(), IndIsValid(list, ind1) ? ind2 : ind1);
    }
    std::swap(list[static_cast<std::size_t>(ind1)], list[static_cast<std::size_t>(ind2)]);
}

template <class Map, class V>
void ReplaceValue(Map& dict, const V& toBeReplaced, const V& toReplaceWith) {
    for (auto& [key, value] : dict) {
        if (value == toBeReplaced) {
            value = toReplaceWith;
        }
    }
}

// The stored value, or getDefault()'s result stored under the key (the default without one).
template <class Map, class GetDefault>
typename Map::mapped_type& GetOrAddValue(Map& dict, const typename Map::key_type& key, GetDefault&& getDefault) {
    auto it = dict.find(key);
    if (it == dict.end()) {
        it = dict.emplace(key, getDefault()).first;
    }
    return it->second;
}
template <class Map>
typename Map::mapped_type& GetOrAddValue(Map& dict, const typename Map::key_type& key) {
    return GetOrAddValue(dict, key, [] { return typename Map::mapped_type{}; });
}

template <class Map>
typename Map::mapped_type GetValueWithDefault(const Map& dict, const typename Map::key_type& key,
                                              typename Map::mapped_type defaultValue = {}) {
    const auto it = dict.find(key);
    return it == dict.end() ? defaultValue : it->second;
}

template <class Map, class Calc>
typename Map::mapped_type& CachedGet(const typename Map::key_type& key, Calc&& calcValue, Map& cache) {
    return GetOrAddValue(cache, key, [&] { return calcValue(key); });
}

// ---- Iteration, tests and aggregates ----

template <std::ranges::input_range R, class Action>
void ForEach(R&& items, Action&& action) {
    for (auto&& item : items) {
        action(item);
    }
}
template <std::ranges::input_range R, class Action>
void ForEachWithInd(R&& items, Action&& action) {
    int i = 0;
    for (auto&& item : items) {
        action(item, i++);
    }
}
template <class T, class Action>
void ForEachDownTo(std::vector<T>& list, Action&& action) {
    for (std::size_t i = list.size(); i-- > 0;) {
        action(list[i]);
    }
}

// onDuplicateFound(i, j, key) for every pair i < j with equal keys whose key is present.
template <class T, class Key, class OnFound>
void ForeachDuplicate(const std::vector<T>& list, Key&& whatToCompare, OnFound&& onDuplicateFound) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const auto a = whatToCompare(list[i]);
            if (!detail::IsAbsent(a) && a == whatToCompare(list[j])) {
                onDuplicateFound(static_cast<int>(i), static_cast<int>(j), a);
            }
        }
    }
}

// action(i) from `from` to `to`, both included, counting down when from > to.
template <class Action>
void FromTo(std::pair<int, int> range, Action&& action) {
    const auto [from, to] = range;
    const std::int64_t step = from <= to ? 1 : -1;
    for (std::int64_t i = from;; i += step) {
        action(static_cast<int>(i));
        if (i == to) {
            break;
        }
    }
}
template <class Action>
void Repeat(int count, Action&& action) {
    for (int i = 0; i < count; ++i) {
        action();
    }
}

// True when condition holds for the items at some common position of both sequences.
template <std::ranges::input_range A, std::ranges::input_range B, class Cond>
bool Any(A&& a, B&& b, Cond&& condition) {
    auto ia = std::ranges::begin(a);
    auto ib = std::ranges::begin(b);
    for (; ia != std::ranges::end(a) && ib != std::ranges::end(b); ++ia, ++ib) {
        if (condition(*ia, *ib)) {
            return true;
        }
    }
    return false;
}

// Every item of each sequence has a partner in the other with condition(itemOfA, itemOfB).
template <std::ranges::forward_range A, std::ranges::forward_range B, class Cond>
bool All(const A& a, const B& b, Cond&& condition) {
    for (const auto& x : a) {
        if (std::ranges::none_of(b, [&](const auto& y) { return condition(x, y); })) {
            return false;
        }
    }
    for (const auto& y : b) {
        if (std::ranges::none_of(a, [&](const auto& x) { return condition(x, y); })) {
            return false;
        }
    }
    return true;
}

// Every item at positions startInd..endInd (both included) satisfies predicate.
template <std::ranges::input_range R, class Pred>
bool All(R&& items, Pred&& predicate, int startInd, int endInd) {
    int i = 0;
    for (auto&& item : items) {
        if (i > endInd) {
            break;
        }
        if (i >= startInd && !predicate(item)) {
            return false;
        }
        ++i;
    }
    return true;
}

template <std::ranges::input_range R, class GetValue>
float Max(R&& items, GetValue&& getValue, float defaultValue) {
    bool any = false;
    float best = std::numeric_limits<float>::lowest();
    for (auto&& item : items) {
        best = std::max(best, static_cast<float>(getValue(item)));
        any = true;
    }
    return any ? best : defaultValue;
}
template <std::ranges::input_range R, class GetValue>
float Min(R&& items, GetValue&& getValue, float defaultValue) {
    bool any = false;
    float best = std::numeric_limits<float>::max();
    for (auto&& item : items) {
        best = std::min(best, static_cast<float>(getValue(item)));
        any = true;
    }
    return any ? best : defaultValue;
}

// The first item with the largest (smallest) value; the default for an empty sequence.
template <std::ranges::input_range R, class GetValue>
detail::Item<R> MaxItem(R&& items, GetValue&& getValue) {
    detail::Item<R> best{};
    bool any = false;
    decltype(getValue(best)) bestValue{};
    for (auto&& item : items) {
        const auto v = getValue(item);
        if (!any || v > bestValue) {
            best = item, bestValue = v, any = true;
        }
    }
    return best;
}
template <std::ranges::input_range R, class GetValue>
detail::Item<R> MinItem(R&& items, GetValue&& getValue) {
    detail::Item<R> best{};
    bool any = false;
    decltype(getValue(best)) bestValue{};
    for (auto&& item : items) {
        const auto v = getValue(item);
        if (!any || v < bestValue) {
            best = item, bestValue = v, any = true;
        }
    }
    return best;
}

// Sum / count in single precision (NaN for an empty sequence).
template <std::ranges::input_range R, class GetValue>
float Mean(R&& items, GetValue&& getValue) {
    float sum = 0.0f;
    int count = 0;
    for (auto&& item : items) {
        sum += static_cast<float>(getValue(item));
        ++count;
    }
    return sum / static_cast<float>(count);
}

template <std::ranges::input_range R>
float Multiply(R&& values) {
    float product = 1.0f;
    for (const float v : values) {
        product *= v;
    }
    return product;
}

// The items' texts joined by separator; whenNoItems when nothing is printed. A maxCount other
// than -1 is checked after each printed item, so it prints at least one.
template <std::ranges::input_range R>
std::string PrintCollection(R&& items, std::string_view separator = ", ", std::string_view whenNoItems = "NoItems",
                            int maxCount = -1,
                            const std::function<std::string(const detail::Item<R>&)>& toString = nullptr,
                            const std::function<bool(const detail::Item<R>&)>& filter = nullptr) {
    std::string out;
    int n = 0;
    for (auto&& item : items) {
        if (filter && !filter(item)) {
            continue;
        }
        if (n > 0) {
            out += separator;
        }
        out += toString ? toString(item) : detail::ItemText(item);
        ++n;
        if (maxCount != -1 && n >= maxCount) {
            break;
        }
    }
    if (n == 0) {
        out += whenNoItems;
    }
    return out;
}

// ---- Random picks ----

template <std::ranges::sized_range R>
std::int32_t RandomInd(const R& collection) {
    return RandomInd(static_cast<std::int32_t>(std::ranges::size(collection)));
}

template <class T>
T RandomElement(const std::vector<T>& list, T ifEmpty = T{}) {
    return list.empty() ? ifEmpty : list[static_cast<std::size_t>(RandomInd(list))];
}

// The index (first equal element) of a random element satisfying condition; with no match
// the index of the default value, normally -1.
template <class T, class Cond>
int RandomIndWhere(const std::vector<T>& list, Cond&& condition) {
    return IndexOf(list, RandomElement(Filter(list, condition)));
}

}  // namespace KestruneTools::Utils
