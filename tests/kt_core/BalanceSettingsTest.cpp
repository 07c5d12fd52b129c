// Balance configs: registry, export text, import rules and the developer's balance file.
#include "toolkit/core/Balance/BalanceImportError.h"
#include "toolkit/core/Balance/BalanceSettings.h"
#include "toolkit/core/Build/BuildModeSettings.h"
#include "toolkit/core/Balance/ConfigExportImport.h"
#include "toolkit/core/Balance/ILocationBalanceSettings.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace balancetest {

using KestruneTools::BalanceImportError;
using KestruneTools::BalanceSettings;
using KestruneTools::BalanceSettingsBase;
using KestruneTools::ConfigExportImport;

// Checks how balance configs register, turn into text, and take values back from text, the
// clipboard or a saved file. Creating one of the sample config classes as a scene component puts
// it in a shared registry, which the static functions of ConfigExportImport work from. The fixture
// gives each test a new engine and an empty data folder; tests then create configs, change fields
// and compare values, export text or captured log entries. A saved file meant to apply at creation
// must be written before the configs are made, since creating them triggers the import.
enum class UndoType { Off = 0, LastStitch = 1, AllStitches = 2 };

class Button : public engine::Component {};

class GameConfig : public BalanceSettings<GameConfig> {
public:
    bool useSkinsShop = false;
    std::int32_t startHintsCount = 3;
    float tightenSpeed = 1.5f;
    UndoType undoType = UndoType::LastStitch;
    engine::Ref<Button> tightButton;
    int runtimeOnly = 0;  // not a tuning field
    // This list decides what the text holds: export writes the fields in list order, and import
    // ignores a key outside it, such as runtimeOnly. Adding a field here also changes kGolden.
    BOOST_DESCRIBE_CLASS(GameConfig, (), (useSkinsShop, startHintsCount, tightenSpeed, undoType, tightButton), (), ())
};

struct LevelConfig {
    std::string name;
    render::Color color;
    engine::Ref<Button> icon;
};
// Described from outside the struct, which is enough because its members are public. The
// description lets the configs list be written as an array of objects.
BOOST_DESCRIBE_STRUCT(LevelConfig, (), (name, color, icon))

class LevelsConfig : public BalanceSettings<LevelsConfig> {
public:
    // Starts with one element, so a test can tell a list that import left alone (size 1) from one
    // it emptied.
    std::vector<LevelConfig> configs{{"first", render::Color(1, 0, 0, 1), {}}};
    double reward = 12.5;
    BOOST_DESCRIBE_CLASS(LevelsConfig, (), (configs, reward), (), ())
};

class MoneyConfig : public BalanceSettings<MoneyConfig> {
public:
    // 64 bits wide, so that a value a double cannot hold exactly can be sent through the text.
    std::int64_t startMoney = 100;
    BOOST_DESCRIBE_CLASS(MoneyConfig, (), (startMoney), (), ())
};

// The second base keeps this config out of the text although it is registered: with all four
// configs made, instances() holds 4 while the export has 3 blocks.
class ForestLocationConfig : public BalanceSettings<ForestLocationConfig>, public KestruneTools::ILocationBalanceSettings {
public:
    int trees = 7;
    BOOST_DESCRIBE_CLASS(ForestLocationConfig, (), (trees), (), ())
};

// Export of untouched defaults. A block is the class name and a colon, a line feed, one line of
// JSON and a blank line, which the last block has too. The enum appears as its number (LastStitch
// is 1) and an unset reference as null.
const std::string kGolden =
    "GameConfig:\n{\"useSkinsShop\":false,\"startHintsCount\":3,\"tightenSpeed\":1.5,\"undoType\":1,\"tightButton\":null}\n\n"
    "LevelsConfig:\n{\"configs\":[{\"name\":\"first\",\"color\":{\"r\":1.0,\"g\":0.0,\"b\":0.0,\"a\":1.0},\"icon\":null}],"
    "\"reward\":12.5}\n\n"
    "MoneyConfig:\n{\"startMoney\":100}\n\n";

class BalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        KestruneTools::BuildModeSettings::SetMode(KestruneTools::BuildModeType::Develop);
        // The test name keeps the folders of different tests apart. The same name can come back in
        // a later run, so whatever is left there is removed before the folder is created.
        dir = std::filesystem::temp_directory_path() /
              ("kt_balance_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        oldPath = engine::Application::persistentDataPath();
        engine::Application::SetDataPath(dir.string());
        eng = std::make_unique<engine::Engine>();
        // The loaded text is reached through the class, not through an object, so it outlives a
        // test and has to be emptied for each class by hand. A new config class used here needs
        // its own line.
        GameConfig::loadedText().clear();
        LevelsConfig::loadedText().clear();
        MoneyConfig::loadedText().clear();
        ForestLocationConfig::loadedText().clear();
    }
    void TearDown() override {
        // The engine goes first, taking its configs out of the registry while the data path and
        // folder of this test still exist.
        eng.reset();
        engine::Application::SetDataPath(oldPath);
        KestruneTools::BuildModeSettings::SetMode(KestruneTools::BuildModeType::Develop);
        std::filesystem::remove_all(dir);
    }
    // Adding the component also registers the config, and may import a saved file on the spot. The
    // reference is good until the scene object or the engine is destroyed.
    template <class T>
    T& Make(const std::string& name) {
        return engine::SceneObject::Create(name).AddComponent<T>();
    }
    // The three game configs, created out of name order, and a location config.
    void MakeAll() {
        // Export order is Game, Levels, Money, so creating Money first shows that the sorting does
        // not come from creation order.
        money = &Make<MoneyConfig>("Money");
        game = &Make<GameConfig>("Game");
        location = &Make<ForestLocationConfig>("Forest");
        levels = &Make<LevelsConfig>("Levels");
    }
    void WriteFile(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a config is created. Binary mode keeps the line feeds as given, which matters because
        // they are counted.
        std::ofstream(ConfigExportImport::path(), std::ios::binary) << text;
    }

    std::filesystem::path dir;
    std::string oldPath;
    std::unique_ptr<engine::Engine> eng;
    // These pointers do not own their configs. They stay null until a test creates the config, and
    // dangle once its scene object or engine is gone.
    GameConfig* game = nullptr;
    LevelsConfig* levels = nullptr;
    MoneyConfig* money = nullptr;
    ForestLocationConfig* location = nullptr;
};

TEST_F(BalanceTest, RegistryFollowsCreationAndDestruction) {
    MakeAll();
    EXPECT_EQ(BalanceSettingsBase::instances().size(), 4u);
    EXPECT_EQ(GameConfig::instance(), game);
    EXPECT_EQ(game->tabName(), "Game");
    EXPECT_EQ(game->ConfigName(), "GameConfig");
    // Destroying the scene object takes its component along, and the registry must drop the config
    // at once: 4 becomes 3.
    engine::DestroyImmediate(&game->gameObject());
    EXPECT_EQ(BalanceSettingsBase::instances().size(), 3u);
    EXPECT_EQ(GameConfig::instance(), nullptr);  // never a dangling config
    eng.reset();
    EXPECT_TRUE(BalanceSettingsBase::instances().empty());
}

TEST_F(BalanceTest, ExportIsOneBlockPerConfigSortedByClassName) {
    MakeAll();
    EXPECT_EQ(ConfigExportImport::Export(), kGolden);
    EXPECT_EQ(ConfigExportImport::GetConfigsCount(kGolden), 3);
}

// The sort key is the class name, which is equal for all three, so the values 1, 2, 3 show that
// ties stay in order of registration.
TEST_F(BalanceTest, ConfigsOfOneClassKeepTheirRegistrationOrder) {
    Make<MoneyConfig>("A").startMoney = 1;
    Make<MoneyConfig>("B").startMoney = 2;
    Make<MoneyConfig>("C").startMoney = 3;
    EXPECT_EQ(ConfigExportImport::Export(),
              "MoneyConfig:\n{\"startMoney\":1}\n\nMoneyConfig:\n{\"startMoney\":2}\n\nMoneyConfig:\n{\"startMoney\":3}\n\n");
}

// The count is the number of places where two line feeds stand side by side, so runs overlap: four
// line feeds give 3, not 2. Empty text gives -1, which keeps it apart from text without a blank
// line, which gives 0.
TEST_F(BalanceTest, ConfigsCountCountsOverlappingBlankLines) {
    const struct {
        std::string text;
        int count;
    } cases[] = {{"", -1}, {"A:\n{}", 0}, {"A:\n{}\n\n", 1}, {"A:\n{}\n\n\n", 2}, {"\n\n\n\n", 3}};
    for (const auto& c : cases) EXPECT_EQ(ConfigExportImport::GetConfigsCount(c.text), c.count) << c.text;
}

TEST_F(BalanceTest, ImportRestoresExportedValuesInEveryTextForm) {
    MakeAll();
    game->tightenSpeed = 0.1f;
    game->undoType = UndoType::AllStitches;
    // The lowest 32-bit value, written as a subtraction because 2147483648 does not fit an int
    // before the minus is applied.
    game->startHintsCount = -2147483647 - 1;
    // Covers characters that JSON must escape (the quotes) and a two-byte UTF-8 letter.
    levels->configs.push_back({"second \"quoted\" \xC3\xA9", render::Color(0.25f, 0.5f, 0.75f, 0.3f), {}});
    // This is 2^53 + 1. Passing through a double would turn it into 9007199254740992.
    money->startMoney = 9007199254740993;
    const std::string exported = ConfigExportImport::Export();
    std::string crlf;
    for (char ch : exported) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    // Cuts the two closing line feeds, so the last block ends with its JSON.
    const std::string noFinalBlank = exported.substr(0, exported.size() - 2);
    // The four forms are plain, Windows line ends, no closing blank line, and one line feed too
    // many. The last raises the block count from 3 to 4, yet a direct import still takes it.
    for (const std::string& text : {exported, crlf, noFinalBlank, exported + "\n"}) {
        // Each field is moved away from its exported value first; otherwise an import that did
        // nothing would pass from the second round on.
        game->tightenSpeed = 9;
        game->undoType = UndoType::Off;
        game->startHintsCount = 0;
        levels->configs.clear();
        money->startMoney = 0;
        ConfigExportImport::Import(text);
        EXPECT_EQ(ConfigExportImport::Export(), exported);
        EXPECT_EQ(game->tightenSpeed, 0.1f);
        EXPECT_EQ(money->startMoney, 9007199254740993);
        // Stops the test here if the size is wrong, because the next line reads element 1.
        ASSERT_EQ(levels->configs.size(), 2u);
        EXPECT_EQ(levels->configs[1].color, render::Color(0.25f, 0.5f, 0.75f, 0.3f));
    }
    EXPECT_EQ(location->trees, 7);
}

// An absent key leaves its field alone, so {} keeps the whole levels config, and keys that name no
// described field are passed over without an error.
TEST_F(BalanceTest, BlockNamingSomeFieldsChangesOnlyThose) {
    MakeAll();
    game->runtimeOnly = 5;
    ConfigExportImport::Import(
        "GameConfig:\n{\"startHintsCount\":8,\"unknown\":1,\"runtimeOnly\":9,\"tightButton\":null}\n\n"
        "LevelsConfig:\n{}\n\nMoneyConfig:\n{\"startMoney\":-4}\n\n");
    EXPECT_EQ(game->startHintsCount, 8);
    EXPECT_EQ(game->tightenSpeed, 1.5f);
    EXPECT_EQ(game->runtimeOnly, 5);
    EXPECT_EQ(levels->configs.size(), 1u);
    EXPECT_EQ(money->startMoney, -4);
}

TEST_F(BalanceTest, ReferencesSurviveAnImport) {
    MakeAll();
    Button& button = engine::SceneObject::Create("Tight").AddComponent<Button>();
    game->tightButton = &button;
    // The list itself is part of the text, so import handles this element too, and its icon must
    // still point to the button afterwards.
    levels->configs[0].icon = &button;
    ConfigExportImport::Import(ConfigExportImport::Export());
    EXPECT_EQ(game->tightButton.get(), &button);
    EXPECT_EQ(levels->configs[0].icon.get(), &button);
}

// Blocks are matched by position in export order, here Game, Levels, Money. The second block has
// the wrong name for its place, so its reward and its startMoney of 5 are both dropped, while the
// third block still applies and sets 6. A wrong name is logged, not thrown.
TEST_F(BalanceTest, BlockOfAnotherConfigIsSkippedWithAnError) {
    MakeAll();
    engine::LogCapture log;
    // The money block stands where the levels config is expected.
    ConfigExportImport::Import(
        "GameConfig:\n{\"startHintsCount\":8}\n\nMoneyConfig:\n{\"reward\":1,\"startMoney\":5}\n\n"
        "MoneyConfig:\n{\"startMoney\":6}\n\n");
    EXPECT_EQ(game->startHintsCount, 8);
    EXPECT_EQ(levels->reward, 12.5);
    EXPECT_EQ(money->startMoney, 6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MoneyConfig"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelsConfig"));
}

// Import is all or nothing. Most cases open with a valid block that would set startHintsCount to
// 8, so an export equal to the one taken before shows that no block is applied until the whole
// text has passed. The out-of-range number is 2^32, which would become 0 if it were cut to 32
// bits.
TEST_F(BalanceTest, TextThatCannotBeAppliedChangesNothing) {
    MakeAll();
    const std::string game8 = "GameConfig:\n{\"startHintsCount\":8}\n\n";
    const std::string levels1 = "LevelsConfig:\n{\"reward\":1}\n\n";
    const std::string cases[] = {
        game8 + "LevelsConfig:\n{\"reward\":1,}\n\nMoneyConfig:\n{}\n\n",  // JSON does not parse
        game8 + levels1 + "MoneyConfig {}\n\n",                             // no name line
        game8 + levels1,                                                    // too few blocks
        game8 + "LevelsConfig:\n\n" + "MoneyConfig:\n{}\n\n",               // name line runs into the blank line
        game8 + levels1 + "MoneyConfig:\n[1]\n\n",                          // not an object
        game8 + levels1 + "MoneyConfig:\n{\"startMoney\":\"lots\"}\n\n",    // wrong kind of value
        game8 + levels1 + "MoneyConfig:\n{\"startMoney\":1.5}\n\n",
        game8 + "LevelsConfig:\n{\"configs\":[{\"color\":{\"r\":\"red\"}}]}\n\n" + "MoneyConfig:\n{}\n\n",
        "GameConfig:\n{\"startHintsCount\":4294967296}\n\n" + levels1 + "MoneyConfig:\n{}\n\n",  // out of range
        "GameConfig:\n{\"undoType\":true}\n\n" + levels1 + "MoneyConfig:\n{}\n\n",
    };
    const std::string before = ConfigExportImport::Export();
    for (const std::string& text : cases) {
        EXPECT_THROW(ConfigExportImport::Import(text), BalanceImportError) << text;
        EXPECT_EQ(ConfigExportImport::Export(), before) << text;
    }
}

TEST_F(BalanceTest, SaveLoadAndClearTheBalanceFile) {
    MakeAll();
    EXPECT_FALSE(ConfigExportImport::saveExists());
    EXPECT_FALSE(ConfigExportImport::TryReadFile().has_value());
    // Clearing and loading without a file are both accepted, so callers need not ask saveExists()
    // first.
    EXPECT_NO_THROW(ConfigExportImport::ClearSave());
    ConfigExportImport::Load();  // no file: nothing happens

    money->startMoney = 77;
    ConfigExportImport::Save();
    EXPECT_EQ(ConfigExportImport::path(), dir.string() + "/SaveBalance.dat");
    EXPECT_EQ(ConfigExportImport::TryReadFile().value_or(""), ConfigExportImport::Export());
    // Counts the entries in the data folder: saving leaves the balance file and nothing beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);

    // Moves the value away from the saved 77, so that Load has to bring it back.
    money->startMoney = 1;
    ConfigExportImport::Load();
    EXPECT_EQ(money->startMoney, 77);
    ConfigExportImport::ClearSave();
    EXPECT_FALSE(ConfigExportImport::saveExists());
}

TEST_F(BalanceTest, SaveIntoAFolderThatCannotBeMadeFailsAndHandlersOnlyLog) {
    MakeAll();
    // A plain file now stands where the data folder should be, so no folder can be made at that
    // path and Save has to fail.
    std::ofstream(dir / "blocker") << "x";
    engine::Application::SetDataPath((dir / "blocker").string());
    EXPECT_ANY_THROW(ConfigExportImport::Save());
    ConfigExportImport& buttons = engine::SceneObject::Create("Transfer").AddComponent<ConfigExportImport>();
    engine::LogCapture log;
    // The same failure that Save throws to its caller ends in the log when it comes through the
    // button handler.
    EXPECT_NO_THROW(buttons.OnSavePressed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saving the balance failed"));

    engine::Application::SetClipboard("GameConfig:\n{oops}\n\n");
    EXPECT_NO_THROW(buttons.OnApplyFromClipboardPressed());
    EXPECT_EQ(game->startHintsCount, 3);
}

TEST_F(BalanceTest, ClipboardCarriesTheBalance) {
    MakeAll();
    game->useSkinsShop = true;
    ConfigExportImport::Copy();
    EXPECT_EQ(engine::Application::clipboard(), ConfigExportImport::Export());
    game->useSkinsShop = false;
    int refreshes = 0;
    auto handle = ConfigExportImport::configValuesChanged().Add([&] { ++refreshes; });
    ConfigExportImport::Paste();
    // The handler refers to a local counter, so it is removed before that counter goes out of
    // scope.
    ConfigExportImport::configValuesChanged().Remove(handle);
    EXPECT_TRUE(game->useSkinsShop);
    // One call for each of the three exported configs; the location config is registered but adds
    // none.
    EXPECT_EQ(refreshes, 3);
    engine::Application::SetClipboard("");
    EXPECT_NO_THROW(ConfigExportImport::Paste());
}

TEST_F(BalanceTest, SavedFileAppliesWhenTheRegistryReachesItsBlockCount) {
    const std::string saved =
        "GameConfig:\n{\"startHintsCount\":9}\n\nLevelsConfig:\n{}\n\nMoneyConfig:\n{\"startMoney\":5}\n\n"
        "Leftover:\n{}\n\n";  // the location config counts but is not exported; extra blocks are ignored
    using KestruneTools::BuildModeType;
    const struct {
        std::string file;
        BuildModeType mode;
        int appliedAt;  // creation (1 to 4) that imports; 0: none
    } cases[] = {
        {saved, BuildModeType::Develop, 4},  // four blocks, applied with the fourth config
        {saved, BuildModeType::Test, 4},
        {saved, BuildModeType::Release, 0},
        {saved + "\n", BuildModeType::Develop, 0},  // one line feed more counts one block more
        {"GameConfig:\n{\"startHintsCount\":9}\n\nMoneyConfig:\n{\"startMoney\":5}\n\n", BuildModeType::Develop, 2},
    };
    for (const auto& c : cases) {
        // Replacing the engine destroys the one before it with its configs, so each case starts
        // counting from an empty registry.
        eng = std::make_unique<engine::Engine>();
        GameConfig::loadedText().clear();
        LevelsConfig::loadedText().clear();
        MoneyConfig::loadedText().clear();
        ForestLocationConfig::loadedText().clear();
        KestruneTools::BuildModeSettings::SetMode(c.mode);
        // Mode and file must both be in place before the first config is made, since each creation
        // may trigger the import.
        WriteFile(c.file);
        money = &Make<MoneyConfig>("Money");
        EXPECT_EQ(money->startMoney, c.appliedAt == 1 ? 5 : 100);
        game = &Make<GameConfig>("Game");
        // The two-block file applies here, with Money and Game registered. The four-block file has
        // to wait for Levels, and the one with an extra line feed counts 5, a number that four
        // configs never reach.
        EXPECT_EQ(money->startMoney, c.appliedAt != 0 && c.appliedAt <= 2 ? 5 : 100) << c.file;
        location = &Make<ForestLocationConfig>("Forest");
        EXPECT_EQ(money->startMoney, c.appliedAt != 0 && c.appliedAt <= 3 ? 5 : 100) << c.file;
        levels = &Make<LevelsConfig>("Levels");
        EXPECT_EQ(money->startMoney, c.appliedAt != 0 ? 5 : 100) << c.file;
        EXPECT_EQ(game->startHintsCount, c.appliedAt != 0 ? 9 : 3) << c.file;
    }
    // The Load button applies the file whatever its block count.
    WriteFile(saved + "\n");
    ConfigExportImport::Load();
    EXPECT_EQ(money->startMoney, 5);
}

TEST_F(BalanceTest, BrokenSavedFileIsLoggedAndConfigsStayRegistered) {
    // The closing brace is missing but the blank line is there, so the text counts as one block
    // and is tried at the first creation. The failed import must not undo the registration.
    WriteFile("GameConfig:\n{\"startHintsCount\":9\n\n");
    engine::LogCapture log;
    game = &Make<GameConfig>("Game");
    EXPECT_EQ(game->startHintsCount, 3);
    EXPECT_EQ(BalanceSettingsBase::instances().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Balance file not applied"));
}

// About 58,000 brackets (117 KB) overflowed the stack: the refused value was printed whole into
// the message by a recursive dump.
const std::string kDeep = std::string(58000, '[') + std::string(58000, ']');

TEST_F(BalanceTest, DeeplyNestedTextIsRefusedAndChangesNothing) {
    MakeAll();
    const std::string rest = "LevelsConfig:\n{}\n\nMoneyConfig:\n{}\n\n";
    const std::string cases[] = {
        "GameConfig:\n" + kDeep + "\n\n" + rest,                        // the block itself
        "GameConfig:\n{\"startHintsCount\":" + kDeep + "}\n\n" + rest,  // a field's value
        "GameConfig:\n{\"unknown\":" + kDeep + "}\n\n" + rest,          // a member no field reads
        "GameConfig:\n{}\n\nLevelsConfig:\n{\"configs\":[{\"color\":" + kDeep + "}]}\n\nMoneyConfig:\n{}\n\n",
    };
    const std::string before = ConfigExportImport::Export();
    for (const std::string& text : cases) {
        // Caught by hand because the message itself is checked: it must stay short however long
        // the text is, and must name the nesting as the cause.
        try {
            ConfigExportImport::Import(text);
            ADD_FAILURE() << "imported " << text.substr(0, 40);
        } catch (const BalanceImportError& e) {
            const std::string message = e.what();
            EXPECT_LT(message.size(), 300u) << message.substr(0, 300);
            EXPECT_NE(message.find("nested deeper than"), std::string::npos) << message.substr(0, 300);
        }
        EXPECT_EQ(ConfigExportImport::Export(), before);
    }
    // The clipboard button logs the refusal.
    ConfigExportImport& buttons = engine::SceneObject::Create("Transfer").AddComponent<ConfigExportImport>();
    engine::Application::SetClipboard(cases[0]);
    engine::LogCapture log;
    EXPECT_NO_THROW(buttons.OnApplyFromClipboardPressed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Applying the balance from the clipboard failed"));
    EXPECT_EQ(ConfigExportImport::Export(), before);
}

// Outside Release the file is applied at every level load: a deep one is logged, not fatal.
TEST_F(BalanceTest, DeeplyNestedSavedFileIsLoggedAtConfigCreation) {
    // Four blank lines make four blocks, so the import runs when MakeAll creates its last config.
    // The money block is valid by itself, yet startMoney stays 100 because the text is refused as
    // a whole.
    WriteFile("GameConfig:\n" + kDeep + "\n\nLevelsConfig:\n{}\n\nMoneyConfig:\n{\"startMoney\":5}\n\nLeftover:\n{}\n\n");
    engine::LogCapture log;
    MakeAll();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Balance file not applied at the creation of"));
    EXPECT_EQ(money->startMoney, 100);
    EXPECT_EQ(BalanceSettingsBase::instances().size(), 4u);
}

// The long text sits in a string value, inside an array and in a block's name line. In each case
// the message must cut it off with dots and stay under 300 characters.
TEST_F(BalanceTest, MessagesQuoteOnlyTheStartOfAValue) {
    MakeAll();
    const std::string longText(100000, 'x');
    const std::string cases[] = {
        "GameConfig:\n{\"startHintsCount\":\"" + longText + "\"}\n\nLevelsConfig:\n{}\n\nMoneyConfig:\n{}\n\n",
        "GameConfig:\n{\"useSkinsShop\":[\"" + longText + "\"]}\n\nLevelsConfig:\n{}\n\nMoneyConfig:\n{}\n\n",
        longText + ":\n{\"startHintsCount\":1,}\n\n",
    };
    for (const std::string& text : cases) {
        try {
            ConfigExportImport::Import(text);
            ADD_FAILURE();
        } catch (const BalanceImportError& e) {
            const std::string message = e.what();
            EXPECT_LT(message.size(), 300u) << message.substr(0, 300);
            EXPECT_NE(message.find("xxx..."), std::string::npos) << message.substr(0, 300);
        }
    }
}

// A program that exits while an engine still holds configs (a test program that never destroys
// its engine) tore the scenes down after the registry had gone and read the freed list.
TEST_F(BalanceTest, ExitWithAnEngineStillAliveIsClean) {
    // In this style the child process starts the test program anew and runs this test up to the
    // exit statement, so statics are built and torn down as in a normal run. An exit code of 0
    // shows that the teardown went through.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MakeAll();
            (void)eng.release();  // never destroyed
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // An engine that is itself a static, made before the registry: exit destroys it last.
    EXPECT_EXIT(
        {
            eng.reset();
            static engine::Engine held;
            MakeAll();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace balancetest
