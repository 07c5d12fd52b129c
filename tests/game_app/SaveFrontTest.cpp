// The save front: saving the live world, and every way a load can end, with its log lines,
// its mail (Release only) and what becomes of the file.
#include "toolkit/ECSGame/SaveFront.h"

#include "platform/base/Log.h"
#include "platform/ecs/Markers.h"
#include "platform/ecs/RegisterTypes.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene/Application.h"
#include "platform/services/Mail/FakeMailer.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/Services/Email.h"
#include "toolkit/Services/EmailToDevsSettings.h"
#include "toolkit/core/Build/BuildModeSettings.h"
#include "toolkit/core/Serialization/SerializationUtils.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace savefronttest {

// SetUp puts this type in the singleton rules, so a save in which no entity or two entities hold
// it is refused at loading.
struct Wallet {
    std::int32_t coins = 0;
};
// The described member name ends up as the field's key in the save: the tests remove "coins" from
// the stored wallet and put "gold" in its place. Renaming the member breaks them.
BOOST_DESCRIBE_STRUCT(Wallet, (), (coins))

struct Note {
    std::int32_t n = 0;
};
BOOST_DESCRIBE_STRUCT(Note, (), (n))

}  // namespace savefronttest

namespace {

using namespace KestruneTools;
using namespace KestruneTools::ECSGame;
using namespace savefronttest;
namespace fs = std::filesystem;

// The version the test build claims to be. The header bytes {3, 0, 0, 0}, the "(v4)" and "(v3)"
// log texts and the last entry of settings.metaDatas spell out the same number, so they must
// change together with it.
constexpr int kCurrent = 3;

// Built on the first call and kept for the whole process, because the fixtures hand out its
// address. The flag keeps later calls from registering the types a second time. SchemaV2 counts on
// Wallet being the first component of the schema made from it.
reflect::Registry& Registry() {
    static reflect::Registry reg;
    static bool done = false;
    if (!done) {
        done = true;
        ecs::RegisterTypes(reg);
        reg.Struct<Wallet>("T.Wallet").Implements<ecs::IComponentData>();
        reg.Struct<Note>("T.Note").Implements<ecs::IBufferElementData>();
    }
    return reg;
}

// Version 2 called the wallet's field "gold".
WorldMetaData SchemaV2() {
    // Takes the build's schema, stamps it with version 2 and renames one field, so it differs from
    // version 3 in that name and the number alone. It needs the type registry to be set already.
    WorldMetaData m = WorldMetaData::CreateCurrent(2);
    m.components[0].fields[0].name = "gold";
    return m;
}

// A file that can't be opened gives an empty vector instead of an error, so a comparison with
// known bytes fails on a missing file too.
std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Truncating matters: the damaged saves written here may be shorter than the file they replace,
// and leftover bytes at the end would change the case under test.
void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SaveFrontTest : public ::testing::Test {
protected:
    // The type registry is set before SchemaV2 and CreateCurrent run, since both build their
    // schema from it. Nearly everything set here is global, so each setting has its counterpart in
    // TearDown.
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        dir = fs::temp_directory_path() / ("savefront-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetDataPath(dir.string());
        WorldMetaDataUtils::SetTypeRegistry(&Registry());
        auto& env = DataMigration::Migration::environment();
        env.currentVersion = [] { return kCurrent; };
        // Asked at each call, not copied once, so a test can switch between Develop and Release
        // after SetUp and the next load follows it.
        env.isRelease = [] { return BuildModeSettings::release(); };
        settings.metaDatas.resize(2);
        settings.metaDatas[0].version = 2;
        settings.metaDatas[0].metaData = SchemaV2().EncodeToString();
        settings.metaDatas[1].version = 3;
        settings.metaDatas[1].metaData = WorldMetaData::CreateCurrent(3).EncodeToString();
        // Hands out the fixture's own settings by reference. A test that edits them, such as one
        // dropping the schema of version 3, therefore changes what the next load sees.
        env.settings = [this]() -> const DataMigration::MigrationSettings& { return settings; };
        SaveFront::ResetState();
        SaveFront::SetSingletonRules({{&reflect::TypeOf<Wallet>(), true}});
        ecs::World::DisposeDefault();
        auto& s = EmailToDevsSettings::instance();
        // The mail settings are a process-wide object. This copy lets TearDown put back what was
        // there before the test's values.
        savedMail = s;
        s.EmailReceiver = "devs@example.com";
        s.SMTPSenderGmail = "game@example.com";
        s.SMTPSenderGmailPass = "secret";
        s.SMTPServer = "localhost";
        Email::SetMailer(&mailer);
    }
    // The mailer and the environment's lambda point into this fixture, so both are taken out of
    // the globals before the fixture is destroyed.
    void TearDown() override {
        Email::SetMailer(nullptr);
        EmailToDevsSettings::instance() = savedMail;
        BuildModeSettings::SetMode(BuildModeType::Develop);
        SaveFront::ResetState();
        SaveFront::SetSingletonRules({});
        ecs::World::DisposeDefault();
        WorldMetaDataUtils::SetTypeRegistry(nullptr);
        DataMigration::Migration::environment() = {};
        fs::remove_all(dir);
    }

    ecs::EntityManager& m() { return ecs::World::Default().GetEntityManager(); }
    // Replaces the default world, so exactly one entity is left in it. The note gets one more than
    // the wallet: LiveWorld(42) stores 42 coins and a note of 43, which tells the component and
    // the buffer apart after a load.
    void LiveWorld(int coins) {
        ecs::World::DisposeDefault();
        const ecs::Entity e = m().CreateEntity();
        m().AddComponentData(e, Wallet{coins});
        m().AddBuffer<Note>(e).Add(Note{coins + 1});
    }
    // Finds the failed saves by the start of their names and sorts them, because directory order
    // is unspecified. With the names SaveFront gives, the last one is the newest.
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("SaveWorld.failed-")) out.push_back(entry.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
    DataMigration::MigrationSettings settings;
    services::FakeMailer mailer;
    EmailToDevsSettings savedMail;
};

TEST_F(SaveFrontTest, SaveAndLoad) {
    EXPECT_EQ(SaveFront::path(), (dir / "SaveWorld.dat").string());
    EXPECT_FALSE(SaveFront::saveExists());
    LiveWorld(42);
    ASSERT_TRUE(SaveFront::SaveWorld());
    const auto bytes = ReadBytes(SaveFront::path());
    ASSERT_GE(bytes.size(), 8u);
    // The save opens with two copies of the version, each a 32-bit number with its low byte first,
    // so version 3 gives 3, 0, 0, 0 twice. WriteHeaderMismatch makes the two copies differ.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<std::uint8_t>{3, 0, 0, 0, 3, 0, 0, 0}));

    // Overwrites the live values first, so that 42 and 43 below can come from nowhere but the
    // file.
    LiveWorld(0);
    engine::LogCapture log;
    ASSERT_TRUE(SaveFront::TryLoadWorld({}));
    EXPECT_EQ(log.Entries().size(), 0u);
    const auto all = m().GetAllEntities();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(m().GetComponentData<Wallet>(all[0]).coins, 42);
    EXPECT_EQ(m().GetBuffer<Note>(all[0])[0].n, 43);
    EXPECT_TRUE(Aside().empty());
}

TEST_F(SaveFrontTest, OlderSaveWithoutAWayForwardIsKept) {
    LiveWorld(5);
    // Starts from a well-formed save of the current world and turns both halves back to version 2:
    // the schema here, then the wallet's data. Schema and data have to agree, or the load would
    // stop at a different failure.
    UnversionedWorldData v2 = UnversioningConverter::VersionedToUnversioned();
    v2.meta = SchemaV2();
    FieldMap& wallet = *v2.entities[0].components.Find("T.Wallet");
    wallet.Remove("coins");
    wallet.Add("gold", std::int32_t{5});
    ASSERT_TRUE(v2.SaveVersionIndependant(SaveFront::path()));
    const auto bytes = ReadBytes(SaveFront::path());
    settings.metaDatas.pop_back();  // no stored schema of version 3: a plain failure
    engine::LogCapture log;
    EXPECT_FALSE(SaveFront::TryLoadWorld({}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cant find meta for version 3"));
    // A missing target schema is a plain failure and does not count as a broken save. The file is
    // still moved aside, byte for byte, with "mismatch" as the reason.
    EXPECT_FALSE(SaveFront::migrationFailing);
    ASSERT_EQ(Aside().size(), 1u);
    EXPECT_TRUE(Aside()[0].filename().string().ends_with(".mismatch.dat"));
    EXPECT_EQ(ReadBytes(Aside()[0]), bytes);
}

// One row of the failure table: how to make the bad file and what the load must then do about the
// log, the mail and the file. The columns are independent; a schema mismatch, for instance, logs
// an error and moves the file but is not broken.
struct FailureCase {
    const char* name;
    // Writes the save file (the live world holds Wallet 7 when it runs).
    void (*write)(const std::string& path);
    const char* log;     // an error line the load must write ("" = no error at all)
    bool broken;         // counts as broken: mailed in Release
    const char* aside;   // reason in the kept file's name; "" = left in place
};

void WriteTruncated(const std::string& path) {
    UnversioningConverter::VersionedToUnversioned().SaveVersionIndependant(path);
    auto bytes = ReadBytes(path);
    // Cuts the tail and leaves the header whole, so the failure happens while the body is read.
    // The size is unsigned, so the save has to be at least three bytes long, which a written world
    // is.
    bytes.resize(bytes.size() - 3);
    WriteBytes(path, bytes);
}
void WriteNewer(const std::string& path) {
    UnversionedWorldData w = UnversioningConverter::VersionedToUnversioned();
    // Gives version 4 against a build of version 3. The content stays readable; the number alone
    // makes the load refuse it.
    w.meta.version = kCurrent + 1;
    w.SaveVersionIndependant(path);
}
void WriteHeaderMismatch(const std::string& path) {
    // The first copy of the version says 3 and the second says 4, so the header contradicts itself
    // before any content counts.
    WriteBytes(path, {3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0});
}
void WriteSchemaMismatch(const std::string& path) {
    UnversionedWorldData w = UnversioningConverter::VersionedToUnversioned();
    w.meta.version = 2;  // the build's schema, which is not what version 2 stored
    w.SaveVersionIndependant(path);
}
void WriteWithoutStoredSchema(const std::string& path) {
    UnversionedWorldData w = UnversioningConverter::VersionedToUnversioned();
    w.meta.version = 1;  // the settings hold no schema of version 1
    w.SaveVersionIndependant(path);
}
void WriteUnknownComponent(const std::string& path) {
    UnversionedWorldData w = UnversioningConverter::VersionedToUnversioned();
    // The unknown type is added to the schema as well as to the entity, so the save is consistent
    // in itself and gets through reading. It fails later, when the world is rebuilt and no
    // registered type has that name.
    w.meta.components.push_back({"T.Gone", {{"System.Int32", "x"}}});
    w.AddComponent("T.Gone", w.entities[0]);
    w.SaveVersionIndependant(path);
}
void WriteDoubledSingleton(const std::string& path) {
    UnversionedWorldData w = UnversioningConverter::VersionedToUnversioned();
    // Copying the whole entity copies its wallet, so T.Wallet is held by 2 entities.
    w.entities.push_back(w.entities[0]);
    w.SaveVersionIndependant(path);
}
void WriteMissingSingleton(const std::string& path) {
    UnversionedWorldData w = UnversioningConverter::VersionedToUnversioned();
    // The entity stays and loses its components, so T.Wallet is held by 0 entities although the
    // save isn't empty.
    w.entities[0].components.Clear();
    w.SaveVersionIndependant(path);
}

// The newer save is the one row whose file stays in place: it is intact and a newer build can
// still read it. The other rows are moved aside under their reason.
const FailureCase kFailures[] = {
    {"truncated", WriteTruncated, "at reading the save", true, "broken"},
    {"newer", WriteNewer, "saved data (v4) is newer than current game version (v3)", false, ""},
    {"header copies differ", WriteHeaderMismatch, "", false, "unreadable"},
    {"schema mismatch", WriteSchemaMismatch, "save is done not on verson 2", false, "mismatch"},
    {"no stored schema for its version", WriteWithoutStoredSchema, "no stored schema for version 1 at migrating", true,
     "broken"},
    {"rebuild fails", WriteUnknownComponent, "save is invaid, UnversionedToVersioned failed", true, "broken"},
    {"singleton doubled", WriteDoubledSingleton, "save is invalid: T.Wallet is held by 2 entities", true, "broken"},
    {"singleton missing", WriteMissingSingleton, "save is invalid: T.Wallet is held by 0 entities", true, "broken"},
};

// Runs each row in Develop and again in Release, 16 loads in all, because the same failure may be
// mailed only in the second mode.
TEST_F(SaveFrontTest, EveryFailedLoadKeepsTheFile) {
    for (const bool release : {false, true}) {
        for (const FailureCase& k : kFailures) {
            SCOPED_TRACE(std::string(k.name) + (release ? " (Release)" : " (Develop)"));
            // SaveFront's state is static, so without this a row would start with the
            // migrationFailing value of the row before it. The kept files are removed for the same
            // reason: the checks below expect exactly one.
            SaveFront::ResetState();
            for (const auto& p : Aside()) fs::remove(p);
            BuildModeSettings::SetMode(release ? BuildModeType::Release : BuildModeType::Develop);
            LiveWorld(7);
            k.write(SaveFront::path());
            // As a save copied in by hand may be: readable by everyone.
            fs::permissions(SaveFront::path(), fs::perms::owner_read | fs::perms::owner_write |
                                                   fs::perms::group_read | fs::perms::others_read);
            const auto bytes = ReadBytes(SaveFront::path());
            // The fake mailer keeps the mails of earlier rows, so the check compares with this
            // count and not with zero.
            const std::size_t mailsBefore = mailer.sent().size();

            engine::LogCapture log;
            EXPECT_FALSE(SaveFront::TryLoadWorld({}));
            if (*k.log) {
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error, k.log));
            } else {
                // A row without an expected line only rules out a reading error; it says nothing
                // about other log output.
                EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "at reading"));
            }
            EXPECT_EQ(SaveFront::migrationFailing, k.broken);

            const bool mailed = release && k.broken;
            ASSERT_EQ(mailer.sent().size(), mailsBefore + (mailed ? 1 : 0));
            if (mailed) {
                const auto& mail = mailer.sent().back().message;
                EXPECT_TRUE(mail.subject.starts_with("Broken save from ")) << mail.subject;
                // The mail carries the file's exact bytes as text, which is what ApplySaveFromStr
                // takes to restore a save.
                EXPECT_EQ(mail.body, SerializationUtils::EncodeToString(bytes));
            }

            // The file survives: kept in place, or moved aside under a name that says why.
            LiveWorld(1);
            if (*k.aside) {
                ASSERT_EQ(Aside().size(), 1u);
                EXPECT_TRUE(Aside()[0].filename().string().ends_with(std::string(".") + k.aside + ".dat"));
                EXPECT_EQ(ReadBytes(Aside()[0]), bytes);
                // The file went in readable by group and others and must come out readable and
                // writable by its owner alone. The mask drops bits outside the ordinary
                // permissions before comparing.
                EXPECT_EQ(fs::status(Aside()[0]).permissions() & fs::perms::all,
                          fs::perms::owner_read | fs::perms::owner_write);
                // With the bad file out of the way, saving works again, and it must not touch the
                // copy that was set aside.
                EXPECT_TRUE(SaveFront::SaveWorld());
                EXPECT_EQ(ReadBytes(Aside()[0]), bytes);
            } else {
                EXPECT_TRUE(Aside().empty());
                engine::LogCapture saveLog;
                // A newer save left in place blocks saving, as writing the current world would
                // destroy progress the newer build can still load.
                EXPECT_FALSE(SaveFront::SaveWorld());
                EXPECT_TRUE(saveLog.Contains(engine::LogLevel::Error, "newer version"));
                EXPECT_EQ(ReadBytes(SaveFront::path()), bytes);
            }
        }
    }
}

TEST_F(SaveFrontTest, NoFileIsAQuietFailure) {
    // Release is the mode that mails broken saves, so an empty outbox here shows that a missing
    // file isn't counted as one.
    BuildModeSettings::SetMode(BuildModeType::Release);
    engine::LogCapture log;
    EXPECT_FALSE(SaveFront::TryLoadWorld({}));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(mailer.sent().empty());
    SaveFront::DeleteSave();  // nothing to delete: nothing happens
}

TEST_F(SaveFrontTest, KeepsTheNewestFailedSaves) {
    // Goes two loads past the limit. The count grows by one per load up to kKeptAside and then
    // stays there, so the last two loads must each have dropped an older file.
    for (int i = 0; i < SaveFront::kKeptAside + 2; ++i) {
        // Written anew on each turn, because the failed load before it moved the file away.
        WriteHeaderMismatch(SaveFront::path());
        EXPECT_FALSE(SaveFront::TryLoadWorld({}));
        EXPECT_EQ(Aside().size(), static_cast<std::size_t>(std::min(i + 1, SaveFront::kKeptAside)));
    }
    EXPECT_EQ(Aside().back().string(), SaveFront::lastSetAside);
}

TEST_F(SaveFrontTest, MailedSaveAppliesBack) {
    BuildModeSettings::SetMode(BuildModeType::Release);
    LiveWorld(9);
    ASSERT_TRUE(SaveFront::SaveWorld());
    const auto bytes = ReadBytes(SaveFront::path());
    SaveFront::SendSaveToDeveloper("from debug panel");
    ASSERT_EQ(mailer.sent().size(), 1u);
    SaveFront::DeleteSave();
    EXPECT_FALSE(SaveFront::saveExists());
    // Sending needs a file to read; without one the filesystem error reaches the caller.
    EXPECT_THROW(SaveFront::SendSaveToDeveloper("from debug panel"), fs::filesystem_error);
    SaveFront::ApplySaveFromStr(mailer.sent()[0].message.body);
    EXPECT_EQ(ReadBytes(SaveFront::path()), bytes);
    // Text that is empty or not base64 leaves the save as it was.
    for (const char* text : {"", "@@@@ not a save", "QUJD="}) {
        // The third text has five characters, which is no whole number of base64 groups of four,
        // so it is refused although its characters are valid.
        engine::LogCapture log;
        SaveFront::ApplySaveFromStr(text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not base64")) << text;
        EXPECT_EQ(ReadBytes(SaveFront::path()), bytes) << text;
    }
    LiveWorld(0);
    ASSERT_TRUE(SaveFront::TryLoadWorld({}));
    EXPECT_EQ(m().GetComponentData<Wallet>(m().GetAllEntities()[0]).coins, 9);
}

TEST_F(SaveFrontTest, UnwritableSaveLogsAnError) {
    // Neither folder exists, so the save file can't be created there. SaveWorld must report that
    // by its result and a log line, not by throwing.
    engine::Application::SetDataPath((dir / "missing" / "deeper").string());
    LiveWorld(1);
    engine::LogCapture log;
    EXPECT_FALSE(SaveFront::SaveWorld());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the world was not saved"));
}

}  // namespace
