#pragma once
// The build mode of this build (content/settings/BuildModeSettings.json; Develop without the
// asset) and the release-check data the build tooling keeps beside it.
#include "toolkit/core/Build/BuildModeType.h"
#include "toolkit/core/Build/ProjectSettingItemConfig.h"
#include "toolkit/core/Settings/SettingsScriptable.h"
#include "toolkit/core/Build/TargetPlatform.h"

#include <string>
#include <vector>

namespace KestruneTools {

class BuildModeSettings : public SettingsScriptable<BuildModeSettings> {
public:
    bool IOSEnabled = true;
    bool AndroidEnabled = true;
    std::string releaseErrors;
    std::vector<ProjectSettingItemConfig> configs;

    static BuildModeType mode() { return instance()._mode; }
    // This record's mode (mode() reads the loaded record's).
    BuildModeType recordMode() const { return _mode; }
    // For this run only (the executable's --build-mode flag, the debug tools' build-mode tab).
    static void SetMode(BuildModeType mode) { instance()._mode = mode; }
    static bool develop() { return mode() == BuildModeType::Develop; }
    static bool test() { return mode() == BuildModeType::Test; }
    static bool release() { return mode() == BuildModeType::Release; }

    // IOSEnabled for iOS, AndroidEnabled for any other value.
    bool PlatformEnabled(TargetPlatform platform) const {
        return platform == TargetPlatform::IOS ? IOSEnabled : AndroidEnabled;
    }

    std::optional<std::string> SubFolder() const override { return "BuildMode"; }

private:
    BuildModeType _mode = BuildModeType::Develop;

public:
    BOOST_DESCRIBE_CLASS(BuildModeSettings, (), (IOSEnabled, AndroidEnabled, releaseErrors, configs), (), (_mode))
};

}  // namespace KestruneTools
