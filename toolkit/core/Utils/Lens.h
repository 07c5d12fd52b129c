#pragma once
// Two-way look-ups. Lens<T> pairs items of one type (each pair is held in both directions, an
// item paired with itself once); Lens<T1, T2> maps between two types. Adding a key that is
// already present throws std::invalid_argument and changes nothing; a missing key throws
// std::out_of_range.
#include <concepts>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace KestruneTools {

template <class... Ts>
class Lens;

template <class T>
class Lens<T> {
public:
    Lens() = default;
    explicit Lens(const std::vector<std::pair<T, T>>& pairs) {
        for (const auto& [a, b] : pairs) Add(a, b);
    }

    void Add(const T& t1, const T& t2) {
        if (dict.contains(t1) || (!(t1 == t2) && dict.contains(t2)))
            throw std::invalid_argument("lens already holds an item of the pair");
        dict.emplace(t1, t2);
        if (!(t1 == t2)) dict.emplace(t2, t1);
    }

    const T& operator[](const T& t) const { return dict.at(t); }

    void Remove(const T& t) {
        const auto it = dict.find(t);
        if (it == dict.end()) return;
        const T partner = it->second;
        dict.erase(it);
        dict.erase(partner);
    }

    // Every item of every pair, in key order.
    auto Items() const { return std::views::keys(dict); }

    std::map<T, T> dict;
};

template <class T1, class T2>
class Lens<T1, T2> {
public:
    Lens() = default;
    explicit Lens(const std::vector<std::pair<T1, T2>>& pairs) {
        for (const auto& [a, b] : pairs) Add(a, b);
    }

    void Add(const T1& t1, const T2& t2) {
        if (T2ByT1.contains(t1) || T1ByT2.contains(t2)) throw std::invalid_argument("lens already holds an item of the pair");
        T2ByT1.emplace(t1, t2);
        T1ByT2.emplace(t2, t1);
        ++version_;
    }
    void Add(const T2& t2, const T1& t1)
        requires(!std::same_as<T1, T2>)
    {
        Add(t1, t2);
    }

    const T2& operator[](const T1& t1) const { return T2ByT1.at(t1); }
    const T1& operator[](const T2& t2) const
        requires(!std::same_as<T1, T2>)
    {
        return T1ByT2.at(t2);
    }

    void Remove(const T1& t1, const T2& t2) {
        T2ByT1.erase(t1);
        T1ByT2.erase(t2);
        ++version_;
    }
    void Remove(const T1& t1) {
        if (const auto it = T2ByT1.find(t1); it != T2ByT1.end()) Remove(t1, T2(it->second));
    }
    void Remove(const T2& t2)
        requires(!std::same_as<T1, T2>)
    {
        if (const auto it = T1ByT2.find(t2); it != T1ByT2.end()) Remove(T1(it->second), t2);
    }

    bool TryGetValue(const T1& t1, T2& t2) const {
        const auto it = T2ByT1.find(t1);
        if (it == T2ByT1.end()) return false;
        t2 = it->second;
        return true;
    }
    bool TryGetValue(const T2& t2, T1& t1) const
        requires(!std::same_as<T1, T2>)
    {
        const auto it = T1ByT2.find(t2);
        if (it == T1ByT2.end()) return false;
        t1 = it->second;
        return true;
    }

    // The lens is its own single cursor over the pairs (in T2 key order): a finished walk
    // stays finished until Reset(), and walks under way at once share the cursor. Changing
    // the lens during a walk makes the next MoveNext or Current throw std::logic_error.
    Lens& GetEnumerator() { return *this; }
    bool MoveNext() {
        if (state_ == State::Initial) {
            cursor_ = T1ByT2.begin();
            walkVersion_ = version_;
            state_ = State::Running;
        } else if (state_ == State::Running) {
            if (walkVersion_ != version_) throw std::logic_error("lens changed during enumeration");
            ++cursor_;
        }
        if (state_ == State::Running && cursor_ == T1ByT2.end()) state_ = State::Finished;
        return state_ == State::Running;
    }
    std::pair<T1, T2> Current() const {
        if (state_ != State::Running) throw std::logic_error("lens enumeration has no current pair");
        // The entry under the cursor may have been removed.
        if (walkVersion_ != version_) throw std::logic_error("lens changed during enumeration");
        return {cursor_->second, cursor_->first};
    }
    void Reset() { state_ = State::Initial; }
    void Dispose() {}

    std::map<T1, T2> T2ByT1;
    std::map<T2, T1> T1ByT2;

private:
    enum class State { Initial, Running, Finished };
    State state_ = State::Initial;
    typename std::map<T2, T1>::const_iterator cursor_{};
    unsigned version_ = 0;
    unsigned walkVersion_ = 0;
};

}  // namespace KestruneTools
