// The game's saved records and its whole save: the schema this build computes is the stored
// one of the current data version, and a full game world survives the file byte for byte.
#include "game/App/GameSave.h"
#include "tests/game_app/FullGameWorld.h"
#include "tests/kt_savedata/CurrentSchemaTable.h"
#include "toolkit/ECSGame/DataVersion.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/ECSGame/SaveFront.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace KestruneTools::ECSGame;

namespace {

// The save format is checked in three steps: the schema computed from the registered types against
// the stored one, a populated world against its own bytes after a round trip, and the way tag
// components are written. The tests share the static default ecs world: BuildFullGameWorld fills
// it, VersionedToUnversioned turns it into plain data, and UnversionedToVersioned fills it again
// from such data. The world therefore has to be disposed between writing and reading back, or old
// entities could hide a loss.
WorldMetaData StoredCurrent() {
    const auto settings = DataMigration::MigrationSettings::LoadFromFile(
        std::string(KT_SOURCE_DIR) + "/" + DataMigration::MigrationSettings::kAssetPath);
    auto meta = settings.GetMetaData(13, false);
    // A gtest ASSERT can't be used in a function that returns a value, so a missing schema is
    // reported by throwing, which gtest records as a failure of the running test.
    if (!meta) throw std::runtime_error("no stored schema of version 13");
    return *meta;
}

class GameSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Brodix::GameSave::Setup();
        WorldMetaDataUtils::SetTypeRegistry(nullptr);
        // The default world is static and may be left over from another test in the same process,
        // so it is dropped before as well as after each test.
        ecs::World::DisposeDefault();
    }
    void TearDown() override { ecs::World::DisposeDefault(); }
};

TEST_F(GameSaveTest, BuildSchemaIsTheStoredCurrentOne) {
    // The stored schema is fetched by the literal 13, so a raised data version stops here before
    // two different versions are compared.
    ASSERT_EQ(DataVersion::versionInd(), 13);
    const WorldMetaData current = WorldMetaData::CreateCurrent();
    const WorldMetaData stored = StoredCurrent();
    const WorldMetaData table = SaveTestData::CurrentSchemaTable();
    // The encoded forms decide; the readable ones are printed just on failure, to show which
    // component differs.
    EXPECT_EQ(current.EncodeToString(), stored.EncodeToString()) << current.ToString() << "\n" << stored.ToString();
    EXPECT_EQ(current.EncodeToString(), table.EncodeToString());
    std::string report;
    EXPECT_TRUE(WorldMetaDataUtils::IsCurrentMetaValid(&report)) << report;
    // A true verdict must also come without remarks.
    EXPECT_TRUE(report.empty());
}

TEST_F(GameSaveTest, FullWorldRoundTripGivesIdenticalBytes) {
    gameworldtest::BuildFullGameWorld();
    const UnversionedWorldData saved = UnversioningConverter::VersionedToUnversioned();
    EXPECT_TRUE(saved.Verify().first) << saved.Verify().second;
    // Index 3 relies on the order in which BuildFullGameWorld creates its entities. The enum is
    // expected as its name, not as a number, so renaming an enumerator changes the saved data.
    const auto& priority = *saved.entities[3].components.Find("Brodix.BonusLevelPriority");
    EXPECT_EQ(*priority.Find("levelType"), UnversionedValue(std::string("Bonus_Harder")));
    // This entity is found by its component, so its place in the world doesn't matter.
    const UnversionedEntity* soaking = nullptr;
    for (const auto& e : saved.entities)
        if (e.components.Contains("KestruneTools.ECSGame.Player.Money.MoneySoaking")) soaking = &e;
    ASSERT_NE(soaking, nullptr);
    const auto& soak = *soaking->components.Find("KestruneTools.ECSGame.Player.Money.MoneySoaking");
    EXPECT_EQ(*soak.Find("state"), UnversionedValue(std::string("AddingMoney")));
    EXPECT_EQ(*soak.Find("currency"), UnversionedValue(std::string("Hard")));
    const std::vector<std::uint8_t> bytes = saved.ToBytes();
    // The file begins with 13 twice, each in four bytes with the lowest byte first.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<std::uint8_t>{13, 0, 0, 0, 13, 0, 0, 0}));

    // With the world gone, the entities compared below can only come from the bytes.
    ecs::World::DisposeDefault();
    auto read = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(read);
    ASSERT_TRUE(UnversioningConverter::UnversionedToVersioned(*read));
    // Equal bytes also mean that the order of entities and fields survived, not just their values.
    EXPECT_EQ(UnversioningConverter::VersionedToUnversioned().ToBytes(), bytes);

    // Through the file as the game root does it.
    const auto dir = std::filesystem::temp_directory_path() / ("gamesave-" + std::to_string(::getpid()));
    // The process id in the name keeps parallel runs out of each other's directory.
    std::filesystem::create_directories(dir);
    engine::Application::SetDataPath(dir.string());
    SaveFront::ResetState();
    ASSERT_TRUE(SaveFront::SaveWorld());
    ecs::World::DisposeDefault();
    ASSERT_TRUE(SaveFront::TryLoadWorld({}));
    // The second save is written from the loaded world, so the file read below shows any loss in
    // TryLoadWorld as well as in SaveWorld.
    ASSERT_TRUE(SaveFront::SaveWorld());
    std::ifstream in(SaveFront::path(), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
    std::filesystem::remove_all(dir);
}

TEST_F(GameSaveTest, TagsAreSavedFalseAndUnusedTagsStayInTheSchema) {
    gameworldtest::BuildFullGameWorld();
    const UnversionedWorldData saved = UnversioningConverter::VersionedToUnversioned();
    EXPECT_TRUE(saved.meta.IsComponent("Brodix.NeedleSkin"));
    EXPECT_TRUE(saved.meta.IsComponent("Brodix.CupboardSkin"));
    // The count keeps the loop from passing when no entity carries a tag.
    int tags = 0;
    for (const auto& e : saved.entities)
        for (const char* tag : {"Brodix.LineSkin", "Brodix.HandSkin"})
            if (const FieldMap* map = e.components.Find(tag)) {
                // A tag has no data of its own and is saved with one placeholder field.
                EXPECT_EQ(*map->Find("_"), UnversionedValue(false));
                ++tags;
            }
    EXPECT_EQ(tags, 2);
}

}  // namespace
