#pragma once
// What the build tooling stamps into a build (content/settings/BuildInfo.json, developer-local)
// and the one-line build string made from it:
//   <app version>(<buildVersion>)-<data version>-<mode>-<RTR|NFR>-<platform>-<commit, 10>-<builtFrom>-<date>
// e.g. 1.2(57)-13-Release-RTR-Android-0a1b2c3d4e-Cloud#57-05.07.21.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <functional>
#include <string>

namespace KestruneTools {

class BuildInfo : public SettingsScriptable<BuildInfo> {
public:
    std::string branch;
    std::string commitHash;
    std::string buildVersion;
    std::string builtFrom;
    std::string cloudBuildTargetName;
    bool isCloud = false;
    std::string cloudBuildNumber;
    bool readyToRelease = false;
    std::string dateString;

    bool inRepository() const override { return false; }

    // "Editor" inside the editor, else the engine's platform name.
    static std::string platform();
    std::string commitHashShort() const;
    static std::string dataVersion();
    std::string readyToReleaseString() const { return readyToRelease ? "RTR" : "NFR"; }
    // Today as dd.MM.yy (local time).
    static std::string CreateDateStringNow();
    std::string ToString() const;

    // The app package's version text ("1.0" unless set).
    static const std::string& appVersion();
    static void SetAppVersion(std::string version);
    // The current save-data version; the save code hands in its source (1, the data version's
    // default, until then).
    static void SetDataVersionSource(std::function<int()> source);

    BOOST_DESCRIBE_CLASS(BuildInfo, (),
                         (branch, commitHash, buildVersion, builtFrom, cloudBuildTargetName, isCloud,
                          cloudBuildNumber, readyToRelease, dateString),
                         (), ())
};

}  // namespace KestruneTools
