// A save from before the closet existed (data version 3, no ClosetInfo, no toy list) and
// without its rate-us record: it migrates, loads, and the closet and rate-us controllers
// create their records, which then survive a save and a restart.
#include "game/App/BrodixRoot.h"
#include "game/App/Closet/RegisterClosetTypes.h"
#include "game/App/Closet/ToysClosetController.h"
#include "game/App/ClosetInfo.h"
#include "game/App/GameSave.h"
#include "game/App/RateUs/BrodixRateAppController.h"
#include "game/App/RateUs/RegisterRateUsTypes.h"
#include "game/App/RateUsData.h"
#include "platform/base/Log.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/ECSGame/SaveFront.h"
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace KestruneTools::ECSGame;
namespace fs = std::filesystem;

// A save of `version`: one entity per saved record, each list with one element, every field
// at its zero value; the records named in `without` left out.
UnversionedWorldData ZeroSave(int version, const std::vector<std::string>& without) {
    // The version must be one the settings describe, because the metadata found for it is
    // dereferenced at once.
    const auto settings = DataMigration::MigrationSettings::LoadFromFile(
        std::string(KT_SOURCE_DIR) + "/" + DataMigration::MigrationSettings::kAssetPath);
    UnversionedWorldData world;
    world.meta = *settings.GetMetaData(version, false);
    auto zero = [&](const SerializedStructMetaData& record) {
        FieldMap fields;
        for (const auto& f : record.fields) {
            // Enums are tried first and take their first listed value. A field that is neither an
            // enum with values nor a primitive is left out of the map.
            if (const auto* e = world.meta.GetEnumMeta(f.typeFullName); e && !e->values.empty())
                fields.Set(f.name, e->values.front());
            else if (const auto kind = WorldMetaDataUtils::GetPrimitiveType(f.typeFullName))
                fields.Set(f.name, WorldMetaDataUtils::DefaultOf(*kind));
        }
        return fields;
    };
    // Names are compared in full, namespace included; a name that matches no record is ignored
    // silently and leaves nothing out.
    auto skipped = [&](const std::string& name) { return std::find(without.begin(), without.end(), name) != without.end(); };
    for (const auto& c : world.meta.components)
        if (!skipped(c.fullName)) world.entities.emplace_back().components.Add(c.fullName, zero(c));
    for (const auto& b : world.meta.buffers)
        if (!skipped(b.fullName)) world.entities.emplace_back().buffers.Add(b.fullName, std::vector<FieldMap>{zero(b)});
    return world;
}

class OldSaveControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        // The process id keeps test processes running side by side out of each other's saves, and
        // the removal below clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("oldsave-controllers-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetDataPath(dir.string());
        Brodix::GameSave::Setup();
        Brodix::RegisterClosetTypes(reflect::Registry::Default());
        Brodix::RegisterRateUsTypes(reflect::Registry::Default());
        // The save state and the default world are static and outlive a test, so both are cleared
        // before anything is loaded.
        SaveFront::ResetState();
        ecs::World::DisposeDefault();
        // Only Error lines go to errors; every other level, warnings included, lands in infos.
        logHandle = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : infos).push_back(line);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed first, before the engine and world
        // are torn down.
        engine::Log::RemoveListener(logHandle);
        eng.reset();
        ecs::World::DisposeDefault();
        SaveFront::ResetState();
        engine::Time::SetFixedFrameDelta(0);
        fs::remove_all(dir);
    }
    // A fresh run: a new engine and world, the game root loading the save.
    void Launch() {
        // The old engine is destroyed before the new one is built; assigning the new pointer alone
        // would have both alive for a moment. Disposing the world as well means that whatever a
        // second launch finds must have come from the save file.
        eng.reset();
        ecs::World::DisposeDefault();
        eng = std::make_unique<engine::Engine>();
        engine::Application::SetDataPath(dir.string());
        // As in the main scene: the reminder's manager, then the root.
        engine::SceneObject::Create("PushNotificationsManager")
            .AddComponent<KestruneTools::PushNotifications::PushNotificationsManager>();
        engine::SceneObject::Create("BrodixRoot").AddComponent<Brodix::BrodixRoot>();
        eng->Step();
    }
    // Searches the lines of all launches so far, since infos is not emptied between them; a text
    // logged as an error is not found.
    bool Logged(const std::string& part) const {
        for (const auto& l : infos)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Counts entities holding the type, so 0 means the record is missing and 2 that a start added
    // a duplicate.
    static std::size_t Count(const reflect::TypeInfo& t) {
        return ecs::World::Default().GetEntityManager().EntitiesWith(t).size();
    }

    fs::path dir;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> errors, infos;
    int logHandle = 0;
};

TEST_F(OldSaveControllersTest, AVersion3SaveLoadsWithTheClosetAndRateUsRecordsMadeForIt) {
    // The rate-us record has to be left out by name, while the closet needs no entry because
    // version 3's metadata does not know it.
    UnversionedWorldData old = ZeroSave(3, {"Brodix.RateUsData"});
    ASSERT_EQ(old.meta.GetAnyStructMeta("Brodix.ClosetInfo"), nullptr) << "version 3 has no closet";
    ASSERT_TRUE(old.SaveVersionIndependant(SaveFront::path()));

    Launch();
    // The record counts below would also hold for a brand-new world, so this line is what proves
    // that the old file was really read.
    EXPECT_TRUE(Logged("world loaded from the save")) << "the old save is kept, not replaced by defaults";
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* closet = Controller::Get<Brodix::ToysClosetController>();
    auto* rate = Controller::Get<Brodix::BrodixRateAppController>();
    ASSERT_NE(closet, nullptr);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(Count(reflect::TypeOf<Brodix::ClosetInfo>()), 1u);
    EXPECT_EQ(Count(reflect::TypeOf<Brodix::RateUsData>()), 1u);
    EXPECT_EQ(Brodix::BrodixRateAppController::data().showTimes, 0);
    // The closet works on the new record, as the closet screen uses it.
    EXPECT_EQ(closet->GetToysPlayedCount(), 0);
    // With no toys recorded the answer is true, as nothing is left unplayed.
    EXPECT_TRUE(closet->IsAllToysPlayed());
    // The order of these two calls matters later: 1002 is entered second and must come back at
    // index 1. Just one of the two counts as played.
    closet->SetToyInfo(1001, false, 3);
    closet->SetToyInfo(1002, true, 0);
    closet->SetLastPlayedToyHashcode(1001);
    rate->StateAsShown();
    // Must come before the next Launch, which disposes the world and with it everything not yet
    // written.
    ASSERT_TRUE(SaveFront::SaveWorld());

    // The next run loads what was recorded, without making a second record.
    Launch();
    // The first run's controllers went with its engine, so the pointer is fetched again; rate is
    // not used after this and its data is read through the static accessor.
    closet = Controller::Get<Brodix::ToysClosetController>();
    ASSERT_NE(closet, nullptr);
    EXPECT_EQ(Count(reflect::TypeOf<Brodix::ClosetInfo>()), 1u);
    EXPECT_EQ(closet->GetToysPlayedCount(), 1);
    EXPECT_EQ(closet->GetToyIndex(1002), 1);
    EXPECT_EQ(closet->GetLastPlayedToyHashdcode(), 1001);
    EXPECT_EQ(Brodix::BrodixRateAppController::data().showTimes, 1);
}

TEST_F(OldSaveControllersTest, AFreshWorldHasOneClosetAndOneRateUsRecord) {
    // SetUp left the directory empty, so there is no save to load and the controllers start from a
    // new world.
    Launch();
    EXPECT_EQ(Count(reflect::TypeOf<Brodix::ClosetInfo>()), 1u);
    EXPECT_EQ(Count(reflect::TypeOf<Brodix::RateUsData>()), 1u);
    auto* closet = Controller::Get<Brodix::ToysClosetController>();
    ASSERT_NE(closet, nullptr);
    EXPECT_TRUE(closet->GetToysInfo().empty());
    // An empty closet has no unlocked toy, which is reported as -1 since 0 would be a valid index.
    EXPECT_EQ(closet->GetLastUnlockedToyIndex(), -1);
}

}  // namespace
