#pragma once
// The connection prober's settings asset, content/settings/PingerSettings.json (every key
// optional; these defaults stand in for missing keys and for a missing file).
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace services {

struct PingerSettings {
    // The servers the game probes: numeric addresses, with a port or without one.
    std::vector<std::string> hosts;
    // The TCP port probed when an address names none (1 to 65535).
    int defaultPort = 443;
    // Seconds of real time after which a probe gives up (above 0).
    float timeoutSeconds = 3.0f;

    // The asset, or these defaults when it is missing or broken (logged as an error). A port
    // or timeout out of range is logged and replaced by its default.
    static PingerSettings Load();
    // The same checks on values from elsewhere; false when something was replaced.
    bool Validate();
};
BOOST_DESCRIBE_STRUCT(PingerSettings, (), (hosts, defaultPort, timeoutSeconds))

}  // namespace services
