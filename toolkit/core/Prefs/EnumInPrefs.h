#pragma once
#include "toolkit/core/Prefs/InPrefs.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

namespace KestruneTools {

// Stored as the value's name (T described with BOOST_DESCRIBE_ENUM); a stored text that is no
// value name throws PrefsError on reading.
template <class T>
class EnumInPrefs : public InPrefs<T> {
public:
    using InPrefs<T>::InPrefs;
    T Read() const override { return PrefsUtils::ParseEnum<T>(this->key, engine::PlayerPrefs::GetString(this->key)); }
    void Write(const T& v) const override { PrefsUtils::SetEnum(this->key, v); }
};

}  // namespace KestruneTools
