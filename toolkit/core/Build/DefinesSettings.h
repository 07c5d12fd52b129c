#pragma once
// The names of the toolkit modules switched on in this build.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>
#include <string_view>
#include <vector>

namespace KestruneTools {

class DefinesSettings : public SettingsScriptable<DefinesSettings> {
public:
    std::vector<std::string> defines;

    // The record's list holds `define` (exact, case-sensitive).
    static bool Exists(std::string_view define);

    BOOST_DESCRIBE_CLASS(DefinesSettings, (), (defines), (), ())
};

}  // namespace KestruneTools
