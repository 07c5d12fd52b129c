/*
 * Builds an option's full name from its index: test "speed" with suffixes "a" and "b" gives
 * "speed_b" for 1.
 */
#include "toolkit/Analytics/TestConfig.h"

#include "platform/base/Log.h"

namespace KestruneTools::Analytics {

std::string TestConfig::GetOptionName(int optionIndex) const {
    // The sign is tested before the cast to unsigned.
    if (optionIndex < 0 || static_cast<std::size_t>(optionIndex) >= options.size()) {
        engine::Log::Error("A/B test \"{0}\" has no option {1} (it has {2})", name, optionIndex, options.size());
        return {};
    }
    return GetOptionName(options[static_cast<std::size_t>(optionIndex)]);
}

}  // namespace KestruneTools::Analytics
