/*
 * Assembles the one-line build string from the stamped record, the current build mode and two
 * process-wide values: the app version text and a callback that yields the save-data version.
 * ToString reads both on each call, so a string made before they are set keeps the defaults 1.0
 * and 1.
 */
#include "toolkit/core/Build/BuildInfo.h"

#include "platform/engine/Scene/Application.h"
#include "toolkit/core/Build/BuildModeSettings.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <ctime>

namespace KestruneTools {

namespace {
std::string& AppVersion() {
    static std::string version = "1.0";
    return version;
}
std::function<int()>& DataVersionSource() {
    static std::function<int()> source;
    return source;
}
}  // namespace

std::string BuildInfo::platform() {
    return engine::Application::isEditor() ? "Editor" : engine::Application::platform();
}

// substr clamps the count, so a hash shorter than ten characters, even an empty one, comes back
// whole.
std::string BuildInfo::commitHashShort() const { return commitHash.substr(0, 10); }

std::string BuildInfo::dataVersion() {
    const auto& source = DataVersionSource();
    return std::to_string(source ? source() : 1);
}

std::string BuildInfo::CreateDateStringNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string year = std::to_string(local.tm_year + 1900);
    // tm_year counts from 1900 and tm_mon from 0: 5 July 2021 arrives as 121 and 6 and gives
    // 05.07.21.
    return fmt::format("{:02}.{:02}.{}", local.tm_mday, local.tm_mon + 1, year.size() > 2 ? year.substr(2) : "");
}

std::string BuildInfo::ToString() const {
    const char* mode = boost::describe::enum_to_string(BuildModeSettings::mode(), "Develop");
    return appVersion() + "(" + buildVersion + ")-" + dataVersion() + "-" +
           fmt::format("{0}-{1}-{2}-{3}-{4}-{5}", mode, readyToReleaseString(), platform(), commitHashShort(),
                       builtFrom, dateString);
}

const std::string& BuildInfo::appVersion() { return AppVersion(); }
void BuildInfo::SetAppVersion(std::string version) { AppVersion() = std::move(version); }
void BuildInfo::SetDataVersionSource(std::function<int()> source) { DataVersionSource() = std::move(source); }

}  // namespace KestruneTools
