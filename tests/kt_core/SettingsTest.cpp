// Settings records: the lookup by simple class name, defaults for a missing record, errors and
// defaults for a broken one, fields by name, and the toolkit's own records.
#include "CoreTestSupport.h"

#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/core/Build/BuildModeSettings.h"
#include "toolkit/core/Build/DefinesSettings.h"
#include "toolkit/core/Scene/DestroyOnAwake.h"
#include "toolkit/core/Build/EnabledWhenDefine.h"
#include "toolkit/core/Time/FrameRateSettings.h"
#include "toolkit/core/Settings/SettingsScriptable.h"
#include "toolkit/core/Build/UpdateArtResourcesSettings.h"

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace coretest::deep::inner {

// Described below so that JSON can give a shade by its name. "Light" is accepted, while "Grey" and
// the number 1 each count as a broken record.
enum class Shade { Light, Dark };
BOOST_DESCRIBE_ENUM(Shade, Light, Dark)

struct Entry {
    std::string title;
    // Stands in when a list element leaves the key out: {"title": "b"} reads back as Light.
    Shade shade = Shade::Light;
};
BOOST_DESCRIBE_STRUCT(Entry, (), (title, shade))

// A record with every kind of field; its resource name is "SampleSettings" whatever the
// namespace and sub-folder.
class SampleSettings : public KestruneTools::SettingsScriptable<SampleSettings> {
public:
    bool flag = true;
    int count = 3;
    // Eight unsigned bits: 255 is the highest value a record may hold, and 256 or -1 breaks the
    // whole record instead of wrapping round.
    std::uint8_t small = 10;
    float speed = 0.5f;
    std::string label = "default";
    // Dark is not the enum's zero value, so a field that was merely zeroed cannot pass for one
    // that kept its default.
    Shade shade = Shade::Dark;
    // A list read from JSON replaces this element and is not appended to it: two entries in the
    // record give a size of 2, not 3.
    std::vector<Entry> entries{{"one", Shade::Light}};
    std::vector<int> numbers;

    // Appears in AssetPath() as a folder but not in ResoucesPath(), which stays the bare class
    // name.
    std::optional<std::string> SubFolder() const override { return "Samples"; }
    int secret() const { return _secret; }

private:
    // Listed as a private member in the description, so the key "_secret" reaches it although no
    // public code can set it.
    int _secret = 7;

public:
    // The lists are bases, public, protected and private members. Reflection sees just what is
    // listed, so a new field has to be added here as well before it can be found by name.
    BOOST_DESCRIBE_CLASS(SampleSettings, (), (flag, count, small, speed, label, shade, entries, numbers), (), (_secret))
};

// A type of its own for the instance() test: that test leaves the kept object changed, which would
// disturb others if they shared the type.
class NeverWritten : public KestruneTools::SettingsScriptable<NeverWritten> {
public:
    int value = 5;
    BOOST_DESCRIBE_CLASS(NeverWritten, (), (value), (), ())
};

}  // namespace coretest::deep::inner

namespace coretest {
namespace {

using deep::inner::NeverWritten;
using deep::inner::SampleSettings;
using deep::inner::Shade;
using KestruneTools::SettingsScriptableUtils;

// Checks a record against the initial values written in the class. Change a default there and it
// has to change here too.
void ExpectDefaults(const SampleSettings& s) {
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.small, 10);
    EXPECT_EQ(s.speed, 0.5f);
    EXPECT_EQ(s.label, "default");
    EXPECT_EQ(s.shade, Shade::Dark);
    // Stops before entries[0] is read from an empty list. A fatal failure leaves just this helper,
    // so the calling test carries on.
    ASSERT_EQ(s.entries.size(), 1u);
    EXPECT_EQ(s.entries[0].title, "one");
    EXPECT_TRUE(s.numbers.empty());
    EXPECT_EQ(s.secret(), 7);
}

TEST(SettingsAssets, NameAndFoldersOfARecord) {
    SampleSettings s;
    EXPECT_EQ(s.AssetName(), "SampleSettings");
    // The namespace coretest::deep::inner leaves no trace in the name.
    EXPECT_EQ(s.ResoucesPath(), "SampleSettings");
    EXPECT_EQ(s.AssetPath(), "Assets/KestruneToolsGenerated/Samples/Resources/SampleSettings.asset");
    KestruneTools::BuildModeSettings b;
    EXPECT_EQ(b.AssetPath(), "Assets/KestruneToolsGenerated/BuildMode/Resources/BuildModeSettings.asset");
    KestruneTools::UpdateArtResourcesSettings art;
    // A record without a resource path also has no Resources folder in its asset path, as the next
    // check shows.
    EXPECT_EQ(art.ResoucesPath(), std::nullopt);
    EXPECT_EQ(art.AssetPath(), "Assets/KestruneToolsGenerated/LocalSettings/UpdateArtResourcesSettings.asset");
    EXPECT_FALSE(art.setupDone());
}

TEST(SettingsAssets, MissingRecordGivesDefaultsSilently) {
    engine::Log::SetEcho(false);
    TempContent content;
    // Opened before the load so that it catches whatever the load logs. A missing record is a
    // normal state, so not even a warning is expected.
    engine::LogCapture log;
    ExpectDefaults(*SampleSettings::LoadFromResources());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SettingsAssets, FieldsAreReadByName) {
    TempContent content;
    // Mixes edge values with keys to be skipped: 255 is the top of the byte range, 2 is a whole
    // number for a float, and "unknownKey" and "label2" match no field. None of these may log
    // anything.
    content.WriteSettings("SampleSettings", R"({
        "count": -4, "small": 255, "speed": 2, "label": "text", "shade": "Light", "unknownKey": [1],
        "entries": [{"title": "a", "shade": "Dark"}, {"title": "b"}], "numbers": [1, 2, 3],
        "_secret": 9, "label2": null })");
    engine::LogCapture log;
    auto s = SampleSettings::LoadFromResources();
    EXPECT_TRUE(s->flag);  // absent: keeps its default
    EXPECT_EQ(s->count, -4);
    EXPECT_EQ(s->small, 255);
    EXPECT_EQ(s->speed, 2.0f);
    EXPECT_EQ(s->label, "text");
    EXPECT_EQ(s->shade, Shade::Light);
    ASSERT_EQ(s->entries.size(), 2u);
    EXPECT_EQ(s->entries[0].shade, Shade::Dark);
    EXPECT_EQ(s->entries[1].title, "b");
    // The second element has no shade, so it takes Entry's default and not the Dark of the element
    // before it.
    EXPECT_EQ(s->entries[1].shade, Shade::Light);
    EXPECT_EQ(s->numbers, (std::vector<int>{1, 2, 3}));
    // Proves that private described members are filled as well: 9 replaces the initial 7.
    EXPECT_EQ(s->secret(), 9);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SettingsAssets, BrokenRecordIsLoggedAndGivesDefaults) {
    // Reading is all or nothing. In the second text count is a good 5 before label fails, yet the
    // record must come back with count 3, as if nothing had been read.
    const char* broken[] = {
        R"({"count": 5, "label": )",                // cut short
        R"({"count": 5, "label": 12})",              // wrong kind after a good field
        R"({"count": 2.5})",                          // fraction for a whole number
        R"({"count": 3000000000})",                   // out of the int range
        R"({"small": 256})",                          // out of the byte range
        R"({"small": -1})",
        R"({"speed": 1e300})",                        // out of the float range
        R"({"flag": 1})",                             // number for a bool
        R"({"shade": "Grey"})",                       // no such value name
        R"({"shade": 1})",
        R"({"entries": [{"title": "x"}, {"title": 3}]})",  // broken list element
        R"({"numbers": {"a": 1}})",
        R"([1, 2])",                                  // not an object
    };
    for (const char* text : broken) {
        // New content and a new log for each text, so the single error counted below belongs to
        // this text alone.
        TempContent content;
        content.WriteSettings("SampleSettings", text);
        engine::LogCapture log;
        auto s = SampleSettings::LoadFromResources();
        // A broken record still yields an object, never null. The fatal form is needed because the
        // next line dereferences it.
        ASSERT_TRUE(s) << text;
        ExpectDefaults(*s);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << text;
        // The message has to name the record, or a reader of the log could not tell which file to
        // mend.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SampleSettings")) << text;
    }
}

TEST(SettingsAssets, BrokenJsonIsLoggedByPlaceNotByContent) {
    // The parser's message would quote the text near the fault: here, a password.
    TempContent content;
    // The comma after the first value is missing. Counting from 1, the value ends at byte 26, a
    // space is byte 27 and "count" fills bytes 28 to 34, so the unexpected token ends at byte 34,
    // the place looked for below.
    content.WriteSettings("SampleSettings", R"({"label": "hunter2-secret" "count": 5})");
    engine::LogCapture log;
    auto s = SampleSettings::LoadFromResources();
    ASSERT_TRUE(s);
    ExpectDefaults(*s);
    // Fatal, because back() on an empty list of entries would be undefined.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    const std::string& message = log.Entries().back().message;
    EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
    EXPECT_NE(message.find("SampleSettings.json"), std::string::npos) << message;
    EXPECT_NE(message.find("byte 34"), std::string::npos) << message;
}

TEST(SettingsAssets, InstanceIsLoadedOnceAndKeepsChanges) {
    TempContent content;
    // This must be the first use of the type, while no record exists in the content: the object is
    // built here from the defaults and then kept.
    NeverWritten& first = NeverWritten::instance();
    EXPECT_EQ(first.value, 5);
    first.value = 8;
    content.WriteSettings("NeverWritten", R"({"value": 1})");  // too late: no reloading
    // Compares addresses, which shows that the same object is returned and not an equal copy.
    EXPECT_EQ(&NeverWritten::instance(), &first);
    EXPECT_EQ(NeverWritten::instance().value, 8);
    // LoadFromResources() builds a separate object from the content on each call, so it sees the 1
    // while the kept instance still holds 8.
    EXPECT_EQ(NeverWritten::LoadFromResources()->value, 1);  // what a new run would read
}

TEST(SettingsAssets, ShippedRecords) {
    // The repository's own content: players get a Release build at 60 frames per second.
    engine::LogCapture log;
    // No TempContent here, so the records come from the content in place. An absent record would
    // be just as silent as a good one, but the build mode would then be Develop and fail the last
    // check.
    auto build = KestruneTools::BuildModeSettings::LoadFromResources();
    auto fps = KestruneTools::FrameRateSettings::LoadFromResources();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(fps->defaultFPSEnabled);
    EXPECT_EQ(fps->defaultFPS, 60);
    EXPECT_EQ(build->recordMode(), KestruneTools::BuildModeType::Release);
}

TEST(SettingsAssets, WithoutBuildModeRecordTheModeIsDevelop) {
    TempContent content;
    // With no record the mode falls back to Develop, unlike the shipped Release.
    EXPECT_EQ(KestruneTools::BuildModeSettings::LoadFromResources()->recordMode(), KestruneTools::BuildModeType::Develop);
    // Written after the first load and still picked up, since LoadFromResources() does not keep
    // its result.
    content.WriteSettings("BuildModeSettings", R"({"_mode": "Test"})");
    EXPECT_EQ(KestruneTools::BuildModeSettings::LoadFromResources()->recordMode(), KestruneTools::BuildModeType::Test);
    KestruneTools::BuildModeSettings s;
    s.AndroidEnabled = false;
    EXPECT_TRUE(s.PlatformEnabled(KestruneTools::TargetPlatform::IOS));
    EXPECT_FALSE(s.PlatformEnabled(KestruneTools::TargetPlatform::Android));
    // A number cast to the enum that stands for no platform tested here must give false, not fall
    // through to enabled.
    EXPECT_FALSE(s.PlatformEnabled(static_cast<KestruneTools::TargetPlatform>(7)));
}

class DefinesTest : public EngineTest {};

TEST_F(DefinesTest, EnabledWhenDefineFollowsTheDefines) {
    // A reference into the shared instance: assigning to it changes what the components see, and
    // the change would outlast this test without the restore at the end.
    auto& defines = KestruneTools::DefinesSettings::instance().defines;
    // Plain auto drops the reference, so this is a real copy and later assignments to defines do
    // not alter it.
    const auto saved = defines;
    // The cases fix the matching rule: the whole string, with upper and lower case kept apart, at
    // any position in the list. So "krt_vibro" does not switch on "KRT_VIBRO".
    struct Case {
        std::vector<std::string> defines;
        const char* define;
        bool active;
    } cases[] = {
        {{}, "KRT_VIBRO", false},
        {{"KRT_VIBRO"}, "KRT_VIBRO", true},
        {{"krt_vibro"}, "KRT_VIBRO", false},
        {{"A", "KRT_VIBRO"}, "KRT_VIBRO", true},
    };
    for (const Case& c : cases) {
        defines = c.defines;
        auto& target = engine::SceneObject::Create("target");
        auto& holder = engine::SceneObject::Create("holder");
        // The component does its work when it is created on an active object. Keeping the holder
        // inactive leaves time to fill define and parent first; otherwise it would run with both
        // unset.
        holder.SetActive(false);
        auto& e = holder.AddComponent<KestruneTools::EnabledWhenDefine>();
        e.define = c.define;
        e.parent = &target;
        holder.SetActive(true);  // created now
        // The effect falls on the object named as parent, not on the holder, and is there at once
        // without a frame step.
        EXPECT_EQ(target.activeSelf(), c.active) << c.define;
    }
    // With no define and no parent set, the component must leave its own object active.
    defines = {};
    auto& lone = engine::SceneObject::Create("lone");
    lone.AddComponent<KestruneTools::EnabledWhenDefine>();
    EXPECT_TRUE(lone.activeSelf());
    defines = saved;
}

TEST_F(DefinesTest, DestroyOnAwakeRemovesItsObject) {
    auto& parent = engine::SceneObject::Create("parent");
    auto& child = engine::SceneObject::Create("child", &parent.transform());
    // A Ref turns false once its object is gone, so it can be tested after the step where the
    // plain references above would dangle.
    engine::Ref<engine::SceneObject> p = &parent, c = &child;
    parent.AddComponent<KestruneTools::DestroyOnAwake>();
    // The removal is complete after one frame, and it takes the child along with the parent.
    Steps(1);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
}

}  // namespace
}  // namespace coretest
