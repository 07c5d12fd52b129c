/*
 * Connects InPrefs to the store's float calls; value() uses Read only when the key exists.
 */
#pragma once
#include "toolkit/core/Prefs/InPrefs.h"

namespace KestruneTools {

class FloatInPrefs : public InPrefs<float> {
public:
    using InPrefs::InPrefs;
    float Read() const override { return engine::PlayerPrefs::GetFloat(key); }
    void Write(const float& v) const override { engine::PlayerPrefs::SetFloat(key, v); }
};

}  // namespace KestruneTools
