#pragma once
// One stored preference bound to a key, a type and a default. Nothing is cached: every read
// asks the store; a missing key gives the default without reading.
//   IntInPrefs fps("defaultFPSSet", 60);  int v = fps.value();  fps.setValue(30);
#include "platform/engine/Prefs/PlayerPrefs.h"

#include <string>
#include <utility>

namespace KestruneTools {

template <class T>
class InPrefs {
public:
    InPrefs(std::string key, T defaultValue) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}
    virtual ~InPrefs() = default;

    virtual T Read() const = 0;
    virtual void Write(const T& value) const = 0;

    T value() const { return engine::PlayerPrefs::HasKey(key) ? Read() : defaultValue; }
    void setValue(const T& v) const { Write(v); }
    operator T() const { return value(); }

    const std::string key;
    const T defaultValue;
};

}  // namespace KestruneTools
