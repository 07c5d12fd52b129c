#pragma once
// The settings asset holding the game's current data version: written into every save,
// compared with the version of every loaded save and shown in the build string. Content:
// content/settings/DataVersion.json ({"_versionInd": N}); without the asset the default record
// (version 1) stands in.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <cstdint>

namespace KestruneTools::ECSGame {

class DataVersion : public SettingsScriptable<DataVersion> {
public:
    std::int32_t _versionInd = 1;

    // The current data version, read from the loaded asset on every access.
    static int versionInd() { return instance()._versionInd; }

    BOOST_DESCRIBE_CLASS(DataVersion, (), (_versionInd), (), ())
};

}  // namespace KestruneTools::ECSGame
