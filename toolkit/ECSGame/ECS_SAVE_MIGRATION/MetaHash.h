#pragma once
// The hash steps shared by the schema descriptions, over the toolkit's Utils hashes.
#include "toolkit/core/Utils/Hashing.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace KestruneTools::ECSGame::MetaHash {

inline std::int64_t Text(const std::string& text) { return Utils::ToHash(std::string_view(text)); }
inline std::int64_t Pair(std::int64_t a, std::int64_t b) { return Utils::ToHash(a, b); }
inline std::int64_t Int(std::int32_t v) { return Utils::ToHash(v); }

// Sequence hash of item hashes, the items taken in the given order.
inline std::int64_t Sequence(const std::vector<std::int64_t>& itemHashes) {
    return Utils::ToHash(itemHashes, [](std::int64_t h) { return h; });
}

// Low 32 bits, read as signed.
inline std::int32_t Low32(std::int64_t h) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(h)));
}

// Indices of items ordered ascending by key (ordinal), stable.
template <class T, class Key>
std::vector<const T*> SortedBy(const std::vector<T>& items, Key key) {
    std::vector<const T*> out;
    out.reserve(items.size());
    for (const auto& i : items) out.push_back(&i);
    std::stable_sort(out.begin(), out.end(),
                     [&](const T* a, const T* b) { return key(*a) < key(*b); });
    return out;
}

}  // namespace KestruneTools::ECSGame::MetaHash
