// The config tab: rows of a config's members in walk order, number entry, switches, the
// refresh after an import, and editors that survive a list shrinking under them.
#include "DebugPanelFixture.h"

#include "platform/render/Color.h"
#include "toolkit/DebugTools/Config/ConfigDebugView.h"
#include "toolkit/DebugTools/Config/NonSerialized.h"
#include "toolkit/DebugTools/Panel/DebugInputField.h"
#include "toolkit/core/Balance/BalanceSettings.h"
#include "toolkit/core/Balance/ConfigExportImport.h"
#include "toolkit/core/Utils/StringUtils.h"

#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

namespace debugtest {

enum class LevelKind { Regular = 0, Bonus = 1, Tutorial = 2 };
BOOST_DESCRIBE_ENUM(LevelKind, Regular, Bonus, Tutorial)

struct Reward {
    int coins = 10;
    bool doubled = false;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (coins, doubled))

struct LevelEntry {
    std::string name = "level";
    LevelKind type = LevelKind::Regular;
    float weight = 1.0f;
    std::vector<int> stars{1, 2};
};
BOOST_DESCRIBE_STRUCT(LevelEntry, (), (name, type, weight, stars))

struct TuningFields {
    // These members are described on the base class, and the walk visits bases first, so speed and
    // lives head the row list before anything TuningConfig declares itself.
    float speed = 1.5f;
    int lives = 3;
    BOOST_DESCRIBE_CLASS(TuningFields, (), (speed, lives), (), ())
};

// Exists only so that TuningConfig can hold a component reference; the row test expects no row for
// such a member.
class Knob : public engine::Component {};

class TuningConfig : public KestruneTools::BalanceSettings<TuningConfig>, public TuningFields {
public:
    bool sound = true;
    double ratio = 0.125;
    LevelKind firstKind = LevelKind::Bonus;
    std::string title = "tuning";
    // std::vector<bool> hands out proxy objects instead of bool references, so an editor for one
    // of its elements has to read and write through the list and an index.
    std::vector<bool> flags{true, false};
    // The second level has no stars on purpose: it yields a "stars(0)" header with nothing beneath
    // it, which leaves weight as that level's single editable value.
    std::vector<LevelEntry> levels{LevelEntry{"a", LevelKind::Regular, 1.0f, {3}}, LevelEntry{"b", LevelKind::Bonus, 2.0f, {}}};
    Reward reward;
    engine::Ref<Knob> knob;
    render::Color tint{1, 0, 0, 1};
    int cache = 0;  // left out by its marker

    // The order in this list sets the order of the rows. Reordering it, or adding a member of a
    // type that gets a row, changes the golden list in RowsFollowTheMemberWalk.
    BOOST_DESCRIBE_CLASS(TuningConfig, (TuningFields),
                         (sound, ratio, firstKind, title, flags, levels, reward, knob, tint, cache), (), ())
};

class OtherConfig : public KestruneTools::BalanceSettings<OtherConfig> {
public:
    int value = 1;
    BOOST_DESCRIBE_CLASS(OtherConfig, (), (value), (), ())
};

namespace {

using KestruneTools::ConfigDebugView;
using KestruneTools::ConfigExportImport;
using Kind = KestruneTools::DebugPanelConfigEditor::RowKind;

class ConfigTabTest : public DebugPanelTest {
protected:
    // The base SetUp has to run first: it prepares the registry used below and empties itemViews,
    // which would drop the config view if it were set earlier.
    void SetUp() override {
        DebugPanelTest::SetUp();
        // The directory carries the running test's name, so tests of this fixture do not share a
        // balance file.
        dir_ = std::filesystem::temp_directory_path() /
               ("kt_debug_config_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left; the button test relies on starting
        // without a file.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Saved before the path is replaced, so that TearDown can put it back for later tests in
        // the same process.
        oldPath_ = engine::Application::persistentDataPath();
        engine::Application::SetDataPath(dir_.string());
        registry.Struct<TuningFields>("debugtest.TuningFields");
        engine::RegisterComponent<TuningConfig>(registry, "debugtest.TuningConfig")
            .Base<TuningFields>()
            .FieldMarker("cache", KestruneTools::NonSerialized{});
        engine::RegisterComponent<OtherConfig>(registry, "debugtest.OtherConfig");
        // The loaded text is reached through the class, not an instance, so it would carry over
        // from one test to the next unless emptied here.
        TuningConfig::loadedText().clear();
        OtherConfig::loadedText().clear();
        settings().itemViews = {"KestruneTools.ConfigDebugView"};
    }
    // The data path goes back only after the base teardown, so files touched while the engine
    // shuts down still land in the temporary directory removed at the end.
    void TearDown() override {
        DebugPanelTest::TearDown();
        engine::Application::SetDataPath(oldPath_);
        std::filesystem::remove_all(dir_);
    }

    // The panel, opened on its config tab.
    ConfigDebugView& OpenConfigTab() {
        KestruneTools::DebugPanel& panel = MakePanel();
        panel.OnOpenPressed();
        ConfigDebugView* view = ConfigDebugView::instance();
        // EXPECT is used because ASSERT returns void from the enclosing function, which cannot
        // work in a function that returns a reference.
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Flattens each row to text, kind and indent, so a whole page can be compared with one literal
    // list.
    static std::vector<std::tuple<std::string, Kind, int>> Rows(const KestruneTools::DebugPanelConfigEditor& e) {
        std::vector<std::tuple<std::string, Kind, int>> out;
        for (const auto& r : e.rows()) out.emplace_back(r.control->text, r.kind, r.indent);
        return out;
    }
    // The cast is unchecked, so the name must belong to a number row. Where a name occurs more
    // than once, as weight does, the first row in page order is returned.
    static KestruneTools::DebugInputField& Input(const KestruneTools::DebugPanelConfigEditor& e, const std::string& name) {
        const auto* row = e.FindRow(name);
        EXPECT_NE(row, nullptr) << name;
        return static_cast<KestruneTools::DebugInputField&>(*row->control);
    }
    // The same lookup for switches; the name must belong to a Bool row.
    static KestruneTools::DebugToggle& Toggle(const KestruneTools::DebugPanelConfigEditor& e, const std::string& name) {
        const auto* row = e.FindRow(name);
        EXPECT_NE(row, nullptr) << name;
        return static_cast<KestruneTools::DebugToggle&>(*row->control);
    }

    std::filesystem::path dir_;
    std::string oldPath_;
};

TEST_F(ConfigTabTest, RowsFollowTheMemberWalk) {
    auto& config = engine::SceneObject::Create("Tuning").AddComponent<TuningConfig>();
    ConfigDebugView& view = OpenConfigTab();
    ASSERT_EQ(view.configEditors.size(), 1u);
    // Enums, strings, structs and lists get plain labels, a list's label showing its size.
    // Elements of simple type are named like "flags[0]", while struct elements get a bare index
    // with their members one indent deeper. The members knob, tint and cache are described too,
    // yet have no row.
    const std::vector<std::tuple<std::string, Kind, int>> golden = {
        {"speed", Kind::Float, 0},       {"lives", Kind::Int, 0},          {"sound", Kind::Bool, 0},
        {"ratio", Kind::Double, 0},      {"firstKind = Bonus", Kind::Label, 0}, {"title", Kind::Label, 0},
        {"flags(2)", Kind::Label, 0},    {"flags[0]", Kind::Bool, 1},      {"flags[1]", Kind::Bool, 1},
        {"levels(2)", Kind::Label, 0},   {"0", Kind::Label, 1},            {"name", Kind::Label, 2},
        {"type = Regular", Kind::Label, 2}, {"weight", Kind::Float, 2},    {"stars(1)", Kind::Label, 2},
        {"stars[0]", Kind::Int, 3},      {"1", Kind::Label, 1},            {"name", Kind::Label, 2},
        {"type = Bonus", Kind::Label, 2}, {"weight", Kind::Float, 2},      {"stars(0)", Kind::Label, 2},
        {"reward", Kind::Label, 0},      {"coins", Kind::Int, 1},          {"doubled", Kind::Bool, 1},
    };
    EXPECT_EQ(Rows(*view.configEditors[0]), golden);
    EXPECT_EQ(view.configEditors[0]->FindRow("reward")->control->leftMargin, 5.0f);
    // One step of indent moves the control 30 to the right: 5 for reward at indent 0, 35 for coins
    // at indent 1.
    EXPECT_EQ(view.configEditors[0]->FindRow("coins")->control->leftMargin, 35.0f);
    EXPECT_EQ(Input(*view.configEditors[0], "speed").value(), "1.5");
    EXPECT_EQ(Input(*view.configEditors[0], "ratio").value(), "0.125");
    (void)config;
}

TEST_F(ConfigTabTest, SubTabsOrderedByTextFormAndTitledByTabName) {
    // Created in reverse alphabetical order, so a view that merely kept creation order would fail
    // the title checks.
    engine::SceneObject::Create("Zeta").AddComponent<OtherConfig>();
    engine::SceneObject::Create("Alpha").AddComponent<TuningConfig>();
    ConfigDebugView& view = OpenConfigTab();
    ASSERT_EQ(view.tabsView()->count(), 2);
    EXPECT_EQ(view.tabsView()->title(0), "Alpha");
    EXPECT_EQ(view.tabsView()->title(1), "Zeta");
    EXPECT_EQ(KestruneTools::BalanceSettingsBase::instances().front()->name(), "Alpha") << "the registry is re-sorted";
    // The first sub-tab is shown without any selection, and configEditors runs parallel to the
    // tabs, so index 1 below is the editor of tab 1.
    EXPECT_EQ(view.shownEditor(), view.configEditors[0].get());
    view.tabsView()->SetShownTab(1);
    EXPECT_EQ(view.shownEditor(), view.configEditors[1].get());

    // A config made after the tab was built has no sub-tab until the tab is rebuilt.
    engine::SceneObject::Create("Late").AddComponent<OtherConfig>();
    EXPECT_EQ(view.tabsView()->count(), 2);
    view.UpdateView();
    EXPECT_EQ(view.tabsView()->count(), 3);
}

TEST_F(ConfigTabTest, NumberEntryRules) {
    auto& config = engine::SceneObject::Create("Tuning").AddComponent<TuningConfig>();
    ConfigDebugView& view = OpenConfigTab();
    const auto& page = *view.configEditors[0];
    auto& speed = Input(page, "speed");
    // A comma is accepted as the decimal separator, so "0,25" is stored as 0.25.
    speed.Edit("0,25");
    EXPECT_EQ(config.speed, 1.5f) << "stored at the end of editing, not on each keystroke";
    speed.EndEdit();
    EXPECT_EQ(config.speed, 0.25f);
    EXPECT_EQ(speed.value(), "0.25") << "shown again in the value's own form";

    auto& lives = Input(page, "lives");
    lives.Edit("12.5");
    lives.EndEdit();
    EXPECT_EQ(config.lives, 3) << "a fraction in an int keeps the old value";
    EXPECT_EQ(lives.value(), "12.5") << "the typed text stays until the next re-read";
    // Re-reads the values into the existing editors without rebuilding them, which replaces the
    // refused "12.5" with the stored 3.
    view.UpdateConfigValuesView();
    EXPECT_EQ(lives.value(), "3");

    auto& ratio = Input(page, "ratio");
    // Covers empty text, a lone sign, letters, a parsed value that is not a number, and an
    // exponent beyond the range of double. Each must leave 0.125 in place, so the iterations do
    // not affect one another.
    for (const char* bad : {"", "-", "abc", "nan", "1e999"}) {
        ratio.Edit(bad);
        ratio.EndEdit();
        EXPECT_EQ(config.ratio, 0.125) << bad;
    }
    // Exponent form is valid input: 2.5e-1 is 0.25.
    ratio.Edit("2.5e-1");
    ratio.EndEdit();
    EXPECT_EQ(config.ratio, 0.25);

    auto& weight = Input(page, "weight");  // the first level's
    weight.Edit("7");
    weight.EndEdit();
    EXPECT_EQ(config.levels[0].weight, 7.0f);
    // The path runs through a list inside a struct inside a list, and the write must reach the
    // config's own element, not a copy.
    auto& star = Input(page, "stars[0]");
    star.Edit("-2");
    star.EndEdit();
    EXPECT_EQ(config.levels[0].stars[0], -2);
}

TEST_F(ConfigTabTest, SwitchesStoreAtOnce) {
    auto& config = engine::SceneObject::Create("Tuning").AddComponent<TuningConfig>();
    ConfigDebugView& view = OpenConfigTab();
    const auto& page = *view.configEditors[0];
    Toggle(page, "sound").SetIsOn(false);
    EXPECT_FALSE(config.sound);
    EXPECT_FALSE(Toggle(page, "sound").isOn());
    // This flag starts out false, so the check below passes only if the write went through to the
    // list.
    Toggle(page, "flags[1]").SetIsOn(true);
    EXPECT_TRUE(config.flags[1]);
    Toggle(page, "doubled").SetIsOn(true);
    EXPECT_TRUE(config.reward.doubled);
}

TEST_F(ConfigTabTest, ImportRefreshesEditorsButNotLabels) {
    auto& config = engine::SceneObject::Create("Tuning").AddComponent<TuningConfig>();
    ConfigDebugView& view = OpenConfigTab();
    const auto& page = *view.configEditors[0];
    // The export is taken with changed values, which are then put back. The import therefore has a
    // real difference to apply to each of the three members.
    config.speed = 4.0f;
    config.firstKind = LevelKind::Tutorial;
    config.sound = false;
    const std::string text = ConfigExportImport::Export();
    config.speed = 1.5f;
    config.firstKind = LevelKind::Bonus;
    config.sound = true;
    // Plain assignments do not reach the editors. Without this re-read the page's state before the
    // import would not be pinned down, and the later "4" would prove less.
    view.UpdateConfigValuesView();
    ASSERT_EQ(Input(page, "speed").value(), "1.5");

    ConfigExportImport::Import(text);
    EXPECT_EQ(config.speed, 4.0f);
    // No refresh is called between the import and this check, so the import itself must make the
    // open page re-read.
    EXPECT_EQ(Input(page, "speed").value(), "4");
    EXPECT_FALSE(Toggle(page, "sound").isOn());
    EXPECT_NE(page.FindRow("firstKind = Bonus"), nullptr) << "labels keep the text of build time";
}

TEST_F(ConfigTabTest, AnImportThatShrinksAListLeavesNoEditorOnARemovedElement) {
    auto& config = engine::SceneObject::Create("Tuning").AddComponent<TuningConfig>();
    ConfigDebugView& view = OpenConfigTab();
    const auto& page = *view.configEditors[0];
    // The editors of the second level and of the flags, made while the lists were long.
    std::vector<KestruneTools::IDebugPanelParamEditor*> second;
    // Tracks whether the walk is inside the second level. Labels at indent 0 or 1 decide it:
    // "levels(2)" and "0" leave it false, "1" turns it on, and "reward" turns it off again. Deeper
    // labels such as "name" do not touch it.
    bool inSecond = false;
    for (const auto& r : page.rows()) {
        if (r.kind == Kind::Label && r.indent <= 1) inSecond = r.indent == 1 && r.control->text == "1";
        if (inSecond && r.editor) second.push_back(r.editor);
    }
    ASSERT_EQ(second.size(), 1u);  // its weight
    // The reference stays usable after the import because an import refreshes the existing editors
    // instead of rebuilding the page.
    auto& secondWeight = static_cast<KestruneTools::DebugInputField&>(second[0]->control());
    ASSERT_EQ(secondWeight.value(), "2");

    // The long lists are kept aside so the export can be made from shortened ones. Restoring them
    // makes the import do the shrinking while the editors are open.
    auto saved = config.levels;
    auto savedFlags = config.flags;
    config.levels.resize(1);
    config.flags.clear();
    const std::string text = ConfigExportImport::Export();
    config.levels = saved;
    config.flags = savedFlags;
    ConfigExportImport::Import(text);
    ASSERT_EQ(config.levels.size(), 1u);
    ASSERT_TRUE(config.flags.empty());

    EXPECT_EQ(secondWeight.value(), "") << "reads nothing past the list's end";
    secondWeight.Edit("9");
    secondWeight.EndEdit();
    EXPECT_EQ(config.levels.size(), 1u) << "and writes nowhere";
    EXPECT_EQ(config.levels[0].weight, 1.0f);
    // The row for flags[1] is still found, since rows keep their build-time layout although the
    // list is now empty.
    auto& flag = Toggle(page, "flags[1]");
    flag.SetIsOn(true);
    EXPECT_TRUE(config.flags.empty());

    // A rebuild shows the list as it is now.
    view.UpdateView();
    // Looked up through configEditors again, because page refers to the editor from before the
    // rebuild.
    EXPECT_NE(view.configEditors[0]->FindRow("levels(1)"), nullptr);
}

TEST_F(ConfigTabTest, ADestroyedConfigReadsAsNothing) {
    auto& config = engine::SceneObject::Create("Tuning").AddComponent<TuningConfig>();
    ConfigDebugView& view = OpenConfigTab();
    auto& speed = Input(*view.configEditors[0], "speed");
    // From here on config dangles and must not be used; speed belongs to the page, which outlives
    // the component.
    engine::DestroyImmediate(&config.gameObject());
    view.UpdateConfigValuesView();
    EXPECT_EQ(speed.value(), "");
    speed.Edit("3");
    speed.EndEdit();  // nothing to write to, nothing thrown
}

TEST_F(ConfigTabTest, ButtonsOfTheBalanceFileLogAndNeverThrow) {
    auto& config = engine::SceneObject::Create("Tuning").AddComponent<TuningConfig>();
    ConfigDebugView& view = OpenConfigTab();
    // Capturing starts before the first press, so errors from any of the buttons are counted.
    engine::LogCapture log;
    auto* load = view.FindControl<KestruneTools::DebugButton>("Load from file");
    ASSERT_NE(load, nullptr);
    EXPECT_NO_THROW(load->Press()) << "no file yet";
    auto* save = view.FindControl<KestruneTools::DebugButton>("Save to file");
    // The value 8 goes into the file, 1 then replaces it in memory, and loading must bring 8 back
    // to both the config and its open editor.
    config.lives = 8;
    save->Press();
    config.lives = 1;
    load->Press();
    EXPECT_EQ(config.lives, 8);
    EXPECT_EQ(Input(*view.configEditors[0], "lives").value(), "8");
    KestruneTools::StringUtils::CopyToClipboard("not a balance text");
    EXPECT_NO_THROW(view.FindControl<KestruneTools::DebugButton>("Apply clipboard")->Press());
    EXPECT_EQ(config.lives, 8);
    // Asks for at least one error across all the presses above, without fixing which of them
    // logged it.
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
    view.FindControl<KestruneTools::DebugButton>("Delete file")->Press();
    EXPECT_FALSE(ConfigExportImport::saveExists());
}

}  // namespace
}  // namespace debugtest
