#pragma once
// A small map from full name to value that keeps insertion order ("map order" wherever the
// save code walks an entity's records). Entities hold a handful of records, so lookups are
// linear.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KestruneTools::ECSGame {

template <class V>
class NamedValues {
public:
    using Entry = std::pair<std::string, V>;

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    const V* Find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    V* Find(std::string_view name) {
        for (auto& e : entries_)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    // Appends; false (nothing changes) when the name is there already.
    bool Add(std::string_view name, V value) {
        if (Contains(name)) return false;
        entries_.emplace_back(std::string(name), std::move(value));
        return true;
    }
    // Replaces or appends.
    V& Set(std::string_view name, V value) {
        if (V* v = Find(name)) return *v = std::move(value);
        return entries_.emplace_back(std::string(name), std::move(value)).second;
    }
    bool Remove(std::string_view name) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == name) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    friend bool operator==(const NamedValues& a, const NamedValues& b) { return a.entries_ == b.entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace KestruneTools::ECSGame
