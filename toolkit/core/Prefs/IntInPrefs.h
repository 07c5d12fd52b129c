/*
 * Connects InPrefs to the store's int calls with a 32-bit value; the default for a missing key
 * comes from the base.
 */
#pragma once
#include "toolkit/core/Prefs/InPrefs.h"

#include <cstdint>

namespace KestruneTools {

class IntInPrefs : public InPrefs<std::int32_t> {
public:
    using InPrefs::InPrefs;
    std::int32_t Read() const override { return engine::PlayerPrefs::GetInt(key); }
    void Write(const std::int32_t& v) const override { engine::PlayerPrefs::SetInt(key, v); }
};

}  // namespace KestruneTools
