// What a level template chooses for its mode: its manager class (its own component), the class
// of its thread head and the component on its camera, each built by the level loader; a class
// that is not registered or of the wrong kind is reported and the regular one plays. The
// manager's per-frame step runs before the thread head's, so a first tap is seen before the
// drag it starts. The copies of the level live in a temporary content folder that links to
// the shipped content.
#include "tests/game_sewing_sewchain/SewChainFixture.h"
#include "tests/support/ErrorLog.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Camera.h"
#include "platform/engine/Scene/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string>& FrameLog() {
    static std::vector<std::string> log;
    return log;
}

class RecordingManager : public Sewing::SewChainManager {
protected:
    void Update() override {
        FrameLog().push_back("manager");
        SewChainManager::Update();
    }
    BOOST_DESCRIBE_CLASS(RecordingManager, (Sewing::SewChainManager), (), (), ())
};

class RecordingNeedle : public Sewing::SewingNeedle1 {
protected:
    void Update() override {
        FrameLog().push_back("needle");
        SewingNeedle1::Update();
    }
    BOOST_DESCRIBE_CLASS(RecordingNeedle, (Sewing::SewingNeedle1), (), (), ())
};

class NotANeedle : public engine::Component {};

class LevelModeHooks : public sewchaintest::SewChainLevel {
protected:
    void SetUp() override {
        SewChainLevel::SetUp();
        auto& registry = reflect::Registry::Default();
        if (!engine::ComponentTypes::Find("Test.RecordingManager")) {
            engine::RegisterComponent<RecordingManager>(registry, "Test.RecordingManager").Base<Sewing::SewChainManager>();
            engine::RegisterComponent<RecordingNeedle>(registry, "Test.RecordingNeedle").Base<Sewing::SewingNeedle1>();
            engine::RegisterComponent<NotANeedle>(registry, "Test.NotANeedle");
        }
        shipped = engine::Resources::contentRoot();
        folder = fs::temp_directory_path() / ("level_mode_hooks_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        // Everything links to the shipped content but the levels folder, whose files link too.
        fs::create_directories(folder / "templates" / "levels");
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "templates") fs::create_directory_symlink(e.path(), folder / e.path().filename());
        for (const auto& e : fs::directory_iterator(shipped / "templates"))
            if (e.path().filename() != "levels") fs::create_directory_symlink(e.path(), folder / "templates" / e.path().filename());
        for (const auto& e : fs::directory_iterator(shipped / "templates" / "levels"))
            fs::create_symlink(e.path(), folder / "templates" / "levels" / e.path().filename());
        engine::Resources::SetContentRoot(folder);
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        eng.reset();
        engine::Resources::SetContentRoot({});
        engine::Resources::ClearCache();
        fs::remove_all(folder);
        SewChainLevel::TearDown();
    }
    // A copy of the first ordered-holes level with its classes changed, as "ModeCopy".
    void WriteCopy(const std::string& managerClass, const std::string& needleClass, const std::string& cameraClass) {
        engine::Json level = *engine::Resources::LoadJson("templates/levels/SewChain1");
        level["components"][2]["type"] = managerClass;
        level["components"][1]["fields"]["needleClass"] = needleClass;
        level["components"][1]["fields"]["cameraClass"] = cameraClass;
        std::ofstream(folder / "templates" / "levels" / "ModeCopy.json") << level.dump(1);
        engine::Resources::ClearCache();
    }
    fs::path shipped, folder;
};

TEST_F(LevelModeHooks, TheTemplateNamesItsManagerNeedleAndCameraClasses) {
    WriteCopy("Test.RecordingManager", "Test.RecordingNeedle", "Sewing.SewChainCamera");
    testsupport::ErrorLog errors;
    Load("templates/levels/ModeCopy", false);
    EXPECT_EQ(errors.count(), 0) << (errors.lines.empty() ? "" : errors.lines.front());
    EXPECT_NE(dynamic_cast<RecordingManager*>(manager), nullptr);
    EXPECT_NE(dynamic_cast<RecordingNeedle*>(manager->sewingNeedle1Instance.get()), nullptr);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->_needle.get(), manager->sewingNeedle1Instance.get());
    EXPECT_EQ(&camera->gameObject(), &manager->camera->gameObject());
    EXPECT_FLOAT_EQ(manager->camera->orthographicSize, camera->startOrthoSize);

    FrameLog().clear();
    Steps(3);
    EXPECT_EQ(FrameLog(), (std::vector<std::string>{"manager", "needle", "manager", "needle", "manager", "needle"}));
}

TEST_F(LevelModeHooks, AClassThatIsNotRegisteredOrOfTheWrongKindFallsBackToTheRegularOne) {
    struct Case {
        const char* needleClass;
        const char* cameraClass;
        const char* logged;
    };
    const Case cases[] = {
        {"Test.Nowhere", "", "needle class \"Test.Nowhere\" is no registered thread head"},
        {"Test.NotANeedle", "", "needle class \"Test.NotANeedle\" is no registered thread head"},
        {"Sewing.SewingNeedle1", "Test.Nowhere", "camera class \"Test.Nowhere\" is not registered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        NewEngine();
        WriteCopy("Sewing.SewChainManager", c.needleClass, c.cameraClass);
        testsupport::ErrorLog errors;
        Load("templates/levels/ModeCopy", false);
        EXPECT_TRUE(errors.Contains(c.logged)) << (errors.lines.empty() ? "" : errors.lines.front());
        Sewing::SewingNeedle1* head = manager->sewingNeedle1Instance.get();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->gameObject().GetComponent<NotANeedle>(), nullptr) << "the wrong component is not left behind";
        eng->Step();
        EXPECT_TRUE(manager->spawned());
    }
}

TEST_F(LevelModeHooks, RegularLevelsKeepTheRegularClasses) {
    testsupport::ErrorLog errors;
    Load("templates/levels/SewChain1", false);
    NewEngine();
    engine::SceneObject* regular = Sewing::SewingLevelLoader::Build(1);
    EXPECT_EQ(errors.count(), 0) << (errors.lines.empty() ? "" : errors.lines.front());
    ASSERT_NE(regular, nullptr);
    const auto* sewing = regular->GetComponent<Sewing::SewingManager>();
    ASSERT_NE(sewing, nullptr);
    EXPECT_EQ(dynamic_cast<const Sewing::SewChainManager*>(sewing), nullptr);
    EXPECT_EQ(typeid(*sewing->sewingNeedle1Instance.get()), typeid(Sewing::SewingNeedle1));
    EXPECT_EQ(sewing->camera->gameObject().GetComponent<Sewing::SewChainCamera>(), nullptr);
    // The regular capture test looks at every hole and lets go at the config's magnet radius.
    for (const auto& hole : sewing->holes) EXPECT_TRUE(sewing->ConsidersHole(*hole));
    EXPECT_FLOAT_EQ(sewing->ReleaseDistance(), Brodix::GameConfig::Current().holeMagnetDistance);
    EXPECT_FALSE(sewing->CapturesInOrderOnly());
}

}  // namespace
