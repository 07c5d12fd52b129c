/*
 * Looks a module name up by linear search in the loaded record's list.
 */
#include "toolkit/core/Build/DefinesSettings.h"

#include <algorithm>

namespace KestruneTools {

bool DefinesSettings::Exists(std::string_view define) {
    const auto& list = instance().defines;
    return std::find(list.begin(), list.end(), define) != list.end();
}

}  // namespace KestruneTools
