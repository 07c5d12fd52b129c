/*
 * Works out the build information once: Init reads the manifest file, hands its text and the
 * shared BuildInfo record to Apply, and keeps the text, the parsed object and the build string in
 * one static State. Each accessor calls Init first, so whichever is asked first does the work.
 * Apply does not use State, but it overwrites fields of the record it is given.
 */
#include "toolkit/core/Build/BuildInfoManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Json/JsonInput.h"
#include "toolkit/core/Build/BuildModeSettings.h"
#include "toolkit/core/Settings/SettingsScriptableUtils.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace KestruneTools {

namespace {

struct State {
    bool inited = false;
    std::optional<std::string> manifest;
    std::optional<nlohmann::json> dict;
    std::string buildInfo;
};

State& S() {
    static State s;
    return s;
}

std::optional<std::string> ReadManifest() {
    const auto path = SettingsScriptableUtils::contentRoot() / BuildInfoManager::kManifestResource;
    std::error_code ec;
    // The error_code overload reports a failed lookup as no manifest instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string BuildInfoManager::Apply(BuildInfo& info, const std::optional<std::string>& manifest,
                                    std::optional<nlohmann::json>* dictOut) {
    std::optional<nlohmann::json> dict;
    // The presence of the text decides, not its content: an unreadable manifest still marks a
    // cloud build, with empty commit and branch and a builtFrom of Cloud#.
    info.isCloud = manifest.has_value();
    if (info.isCloud) {
        nlohmann::json parsed;
        try {
            parsed = engine::JsonInput::Parse(*manifest);
        } catch (const nlohmann::json::exception&) {
            // An unreadable manifest reads as one without values.
        }
        if (parsed.is_object()) dict = std::move(parsed);
        auto read = [&](const char* key) -> std::string {
            if (!dict) return {};
            auto it = dict->find(key);
            if (it == dict->end() || it->is_null()) return {};
            // A string is taken without its quotes; other values are dumped, so a numeric 57 also
            // reads as the text 57.
            return it->is_string() ? it->get<std::string>() : it->dump();
        };
        info.commitHash = read("scmCommitId");
        info.branch = read("scmBranch");
        info.cloudBuildNumber = read("buildNumber");
        info.builtFrom = "Cloud#" + info.cloudBuildNumber;
        info.cloudBuildTargetName = read("cloudBuildTargetName");
        // Only a stamped version of exactly 0 is replaced, and the build number must have been
        // read by then.
        if (info.buildVersion == "0") info.buildVersion = info.cloudBuildNumber;
    } else {
        info.cloudBuildNumber = "-1";
        info.cloudBuildTargetName.clear();
    }
    if (dictOut) *dictOut = std::move(dict);
    // Must follow the assignments above, because the string prints the commit, build version and
    // builtFrom.
    std::string text = info.ToString();
    if (BuildModeSettings::release() && !info.readyToRelease)
        engine::Log::DevError("Release check errors exist:\n" + BuildModeSettings::instance().releaseErrors);
    return text;
}

void BuildInfoManager::Init() {
    State& s = S();
    if (s.inited) return;
    s.inited = true;
    s.manifest = ReadManifest();
    s.buildInfo = Apply(BuildInfo::instance(), s.manifest, &s.dict);
}

const std::string& BuildInfoManager::buildInfo() {
    Init();
    return S().buildInfo;
}
BuildInfo& BuildInfoManager::settings() {
    Init();
    return BuildInfo::instance();
}
const std::optional<std::string>& BuildInfoManager::cloudManifest() {
    Init();
    return S().manifest;
}
const std::optional<nlohmann::json>& BuildInfoManager::manifestDict() {
    Init();
    return S().dict;
}

}  // namespace KestruneTools
