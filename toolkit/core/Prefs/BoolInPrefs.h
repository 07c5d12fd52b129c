#pragma once
#include "toolkit/core/Prefs/InPrefs.h"

namespace KestruneTools {

// Stored as int 1 or 0; true only for exactly 1.
class BoolInPrefs : public InPrefs<bool> {
public:
    using InPrefs::InPrefs;
    bool Read() const override { return engine::PlayerPrefs::GetInt(key) == 1; }
    void Write(const bool& v) const override { engine::PlayerPrefs::SetInt(key, v ? 1 : 0); }
};

}  // namespace KestruneTools
