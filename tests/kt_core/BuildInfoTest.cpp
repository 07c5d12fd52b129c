// The build string and the cloud build manifest.
#include "CoreTestSupport.h"

#include "toolkit/core/Build/BuildInfo.h"
#include "toolkit/core/Build/BuildInfoManager.h"
#include "toolkit/core/Build/BuildMode.h"

#include <regex>

namespace coretest {
namespace {

using KestruneTools::BuildInfo;
using KestruneTools::BuildInfoManager;
using KestruneTools::BuildModeSettings;
using KestruneTools::BuildModeType;

// Checks the one-line build string and how a cloud build manifest changes a build record. The
// fixture fixes the inputs that live outside the record, namely build mode, data version and app
// version, so that whole strings can be compared. Most tests take a filled record from Stamped(),
// change a few fields, and either print it or pass it through BuildInfoManager::Apply. Those
// outside inputs are shared by the whole program, so TearDown sets them again after each test.
class BuildInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        savedMode = BuildModeSettings::mode();
        BuildModeSettings::SetMode(BuildModeType::Release);
        BuildInfo::SetDataVersionSource([] { return 13; });
        BuildInfo::SetAppVersion("1.2");
    }
    void TearDown() override {
        BuildModeSettings::SetMode(savedMode);
        BuildInfo::SetDataVersionSource({});
        BuildInfo::SetAppVersion("1.0");
    }
    // Returns a new record on each call, so a case can change its copy without affecting the next.
    // The commit hash is 16 characters long, which lets the build string show that it is cut.
    static BuildInfo Stamped() {
        BuildInfo b;
        b.buildVersion = "57";
        b.commitHash = "0a1b2c3d4e5f6789";
        b.builtFrom = "Cloud#57";
        b.dateString = "05.07.21";
        b.readyToRelease = true;
        return b;
    }
    BuildModeType savedMode{};
};

// The string shows at most 10 characters of the commit, so 0a1b2c3d4e5f6789 becomes 0a1b2c3d4e
// while abc stays whole. An empty part keeps its dash, which gives the double dash in the last
// case.
TEST_F(BuildInfoTest, BuildStringPieces) {
    const std::string platform = BuildInfo::platform();
    EXPECT_EQ(platform, "desktop");
    struct Case {
        BuildModeType mode;
        const char* commit;
        bool ready;
        std::string expected;
    } cases[] = {
        {BuildModeType::Release, "0a1b2c3d4e5f6789", true, "1.2(57)-13-Release-RTR-desktop-0a1b2c3d4e-Cloud#57-05.07.21"},
        {BuildModeType::Develop, "abc", true, "1.2(57)-13-Develop-RTR-desktop-abc-Cloud#57-05.07.21"},
        {BuildModeType::Test, "", false, "1.2(57)-13-Test-NFR-desktop--Cloud#57-05.07.21"},
    };
    for (const Case& c : cases) {
        BuildModeSettings::SetMode(c.mode);
        BuildInfo b = Stamped();
        b.commitHash = c.commit;
        b.readyToRelease = c.ready;
        EXPECT_EQ(b.ToString(), c.expected);
    }
    // The mode is still Test from the last case. Commit, origin and date are empty, hence three
    // dashes at the end.
    BuildInfo empty;
    EXPECT_EQ(empty.ToString(), "1.2()-13-Test-NFR-desktop---");
}

// A manifest that is present marks the build as cloud even if it cannot be parsed or is not an
// object; its fields then read as empty. A stamped build version of "0" gives way to the
// manifest's number, while others stay: "0" becomes "88", but "3" stays beside build 91.
TEST_F(BuildInfoTest, ManifestFillsTheCloudFields) {
    struct Case {
        std::optional<std::string> manifest;
        std::string buildVersion;  // stamped
        const char* builtFrom;     // stamped
        const char* expectBuildNumber;
        const char* expectBuiltFrom;
        const char* expectBuildVersion;
        const char* expectCommit;
        bool cloud;
    } cases[] = {
        {std::nullopt, "57", "local", "-1", "local", "57", "0a1b2c3d4e5f6789", false},
        {R"({"scmCommitId": "ffffeeeeddddcccc", "scmBranch": "main", "buildNumber": "88",
             "cloudBuildTargetName": "android"})",
         "0", "local", "88", "Cloud#88", "88", "ffffeeeeddddcccc", true},
        {R"({"buildNumber": 91, "scmCommitId": null})", "3", "x", "91", "Cloud#91", "3", "", true},
        {"not json", "0", "local", "", "Cloud#", "", "", true},
        {"[1, 2]", "5", "local", "", "Cloud#", "5", "", true},
    };
    for (const Case& c : cases) {
        BuildInfo b = Stamped();
        b.buildVersion = c.buildVersion;
        b.builtFrom = c.builtFrom;
        // Apply must overwrite this in every case, including the one without a manifest, where it
        // ends up empty.
        b.cloudBuildTargetName = "stale";
        std::optional<nlohmann::json> dict;
        const std::string text = BuildInfoManager::Apply(b, c.manifest, &dict);
        EXPECT_EQ(b.isCloud, c.cloud);
        EXPECT_EQ(b.cloudBuildNumber, c.expectBuildNumber);
        EXPECT_EQ(b.builtFrom, c.expectBuiltFrom);
        EXPECT_EQ(b.buildVersion, c.expectBuildVersion);
        EXPECT_EQ(b.commitHash, c.expectCommit);
        EXPECT_EQ(text, b.ToString());
        // The manifest is read only when the case is a cloud one, which here means that it has a
        // value.
        EXPECT_EQ(b.cloudBuildTargetName, c.cloud ? std::string(c.manifest->find("android") != std::string::npos ? "android" : "") : "");
    }
}

TEST_F(BuildInfoTest, ReleaseThatFailedTheChecksLogsTheErrors) {
    auto& settings = BuildModeSettings::instance();
    const std::string saved = settings.releaseErrors;
    // The braces must reach the log unchanged, so the error text may not be treated as a format
    // pattern.
    settings.releaseErrors = "icons missing {0}";
    struct Case {
        BuildModeType mode;
        bool ready;
        bool logged;
    } cases[] = {{BuildModeType::Release, false, true},
                 {BuildModeType::Release, true, false},
                 {BuildModeType::Develop, false, false}};
    for (const Case& c : cases) {
        BuildModeSettings::SetMode(c.mode);
        BuildInfo b = Stamped();
        b.readyToRelease = c.ready;
        // A new capture for each case; the first case logs the error, and a shared capture would
        // still hold it in the next two.
        engine::LogCapture log;
        BuildInfoManager::Apply(b, std::nullopt);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Release check errors exist:\nicons missing {0}"), c.logged);
    }
    // The settings object is shared, so its error text is put back for later tests.
    settings.releaseErrors = saved;
}

TEST_F(BuildInfoTest, FacadeAndDateText) {
    BuildModeSettings::SetMode(BuildModeType::Test);
    EXPECT_TRUE(KestruneTools::BuildMode::test());
    EXPECT_FALSE(KestruneTools::BuildMode::release());
    EXPECT_EQ(KestruneTools::BuildMode::type(), BuildModeType::Test);
    // Only the shape, three pairs of digits with dots between, can be compared, because the date
    // changes.
    EXPECT_TRUE(std::regex_match(BuildInfo::CreateDateStringNow(), std::regex(R"(\d\d\.\d\d\.\d\d)")));
}

TEST_F(BuildInfoTest, FirstUseWithoutManifestReadsMinusOne) {
    // Must come before the first call to the manager, so that it looks for its files in this empty
    // folder.
    TempContent content;  // no manifest, no stamped record
    EXPECT_EQ(BuildInfoManager::settings().cloudBuildNumber, "-1");
    EXPECT_FALSE(BuildInfoManager::cloudManifest().has_value());
    EXPECT_EQ(BuildInfoManager::buildInfo(), BuildInfoManager::buildInfo());
    EXPECT_EQ(BuildInfoManager::buildInfo(), BuildInfoManager::settings().ToString());
}

}  // namespace
}  // namespace coretest
