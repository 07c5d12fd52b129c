/*
 * Binds a string preference straight to PlayerPrefs: Read and Write pass the text through
 * unconverted under the inherited key.
 */
#pragma once
#include "toolkit/core/Prefs/InPrefs.h"

#include <string>

namespace KestruneTools {

class StringInPrefs : public InPrefs<std::string> {
public:
    using InPrefs::InPrefs;
    std::string Read() const override { return engine::PlayerPrefs::GetString(key); }
    void Write(const std::string& v) const override { engine::PlayerPrefs::SetString(key, v); }
};

}  // namespace KestruneTools
