#pragma once
// The debug tools' developer-local settings; here the debug game-speed multiplier the game
// clock multiplies in. Setting a different speed re-applies the engine's time scale.
#include "toolkit/core/Settings/SettingsScriptable.h"

namespace KestruneTools {

class DebugSettings : public SettingsScriptable<DebugSettings> {
public:
    float timeSpeed() const { return _timeSpeed; }
    void SetTimeSpeed(float value);

    bool inRepository() const override { return false; }

private:
    float _timeSpeed = 1.0f;

public:
    BOOST_DESCRIBE_CLASS(DebugSettings, (), (), (), (_timeSpeed))
};

}  // namespace KestruneTools
