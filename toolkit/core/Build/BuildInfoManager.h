#pragma once
// The build information of this run, worked out once on first use: the BuildInfo record,
// completed from the cloud build manifest (content/build_manifest.json, a JSON object with
// "scmCommitId", "scmBranch", "buildNumber" and "cloudBuildTargetName") when there is one, and
// the build string made from it. Without a manifest the build number reads "-1".
#include "toolkit/core/Build/BuildInfo.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace KestruneTools {

class BuildInfoManager {
public:
    static const std::string& buildInfo();
    static BuildInfo& settings();
    static const std::optional<std::string>& cloudManifest();
    static const std::optional<nlohmann::json>& manifestDict();

    static constexpr const char* kManifestResource = "build_manifest.json";

    // The work of the first use, on a given record and manifest text; returns the build string.
    static std::string Apply(BuildInfo& info, const std::optional<std::string>& manifest,
                             std::optional<nlohmann::json>* dict = nullptr);

private:
    static void Init();
};

}  // namespace KestruneTools
