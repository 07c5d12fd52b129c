// A soaking in progress survives quitting: it is saved in the real save file, the offline
// time does not run it on, and after the next launch it pays the rest, so the whole amount is
// credited exactly once.
#include "tests/support/FrameworkViewsFixture.h"
#include "platform/engine/Scene/Application.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/ECSGame/MoneySoaking.h"
#include "toolkit/ECSGame/Money/MoneySoakEffect.h"
#include "toolkit/ECSGame/Money/RegisterMoneyViews.h"
#include "toolkit/ECSGame/SaveFront.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace fwviews;
using KestruneTools::ECSGame::DataMigration::Migration;
using KestruneTools::ECSGame::DataMigration::MigrationSettings;
namespace fs = std::filesystem;

// Plays a session, quits it and launches again on a save file in a temporary directory, checking
// what the money payouts have credited at each point. Launch builds the coin effect and then the
// root, while Quit saves, relaunches and moves the fake UTC clock on, so the next Launch loads
// across a time gap. The clock and the migration settings are read through lambdas that point back
// into the fixture, so a change to its fields shows at the next call.
constexpr std::int64_t kSecond = GameTimeController::kTicksPerSecond;

class SoakingRestartTest : public FrameworkViewsTest {
protected:
    void SetUp() override {
        FrameworkViewsTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's save
        // directory.
        dir = fs::temp_directory_path() / ("soaking-restart-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetDataPath(dir.string());
        WorldMetaDataUtils::SetTypeRegistry(&registry);
        auto& env = Migration::environment();
        env.currentVersion = [] { return 1; };
        // One record, for the same version that currentVersion reports, so the save is written and
        // read at version 1.
        settings.metaDatas.resize(1);
        settings.metaDatas[0].version = 1;
        settings.metaDatas[0].metaData = WorldMetaData::CreateCurrent(1).EncodeToString();
        env.settings = [this]() -> const MigrationSettings& { return settings; };
        SaveFront::ResetState();
        GameTimeController::SetUtcClock([this] { return now; });
        configureRoot = [](FwRoot& r) {
            r.load = [] { return SaveFront::TryLoadWorld({}); };
            r.save = [] { SaveFront::SaveWorld(); };
        };
    }
    // The base teardown runs while the registry and the migration environment are still set. The
    // environment must be emptied because its settings lambda holds this fixture's pointer.
    void TearDown() override {
        FrameworkViewsTest::TearDown();
        SaveFront::ResetState();
        WorldMetaDataUtils::SetTypeRegistry(nullptr);
        Migration::environment() = {};
        fs::remove_all(dir);
    }
    void RegisterViews(reflect::Registry& reg) override { RegisterMoneyViews(reg); }

    // The coin burst of 15 coins (no counter: the coins fly to the burst's own place).
    void AddEffect() {
        engine::SceneObject& effectObject = engine::SceneObject::Create("CoinBurst");
        engine::SceneObject& burst = engine::SceneObject::Create("Burst", &effectObject.transform());
        auto& ps = burst.AddComponent<render::ParticleSystem>();
        ps.main.looping = false;
        ps.emission.rateOverTime = 0;
        ps.emission.bursts = {{0, 15}};
        // The object stays off until parent and particleSystem are set, so the effect does not
        // wake with empty references.
        effectObject.SetActive(false);
        auto& effect = effectObject.AddComponent<MoneySoakEffect>();
        effect.parent = &burst;
        effect.particleSystem = &ps;
        effectObject.SetActive(true);
    }
    FwRoot& Launch() {
        AddEffect();
        return StartRoot();
    }
    // The save has to come before Relaunch, and the clock moves only afterwards, so the saved
    // state knows nothing of the extra hour.
    void Quit() {
        SaveFront::SaveWorld();
        Relaunch();
        now += 3600 * kSecond;  // an hour passes before the next launch
    }
    // Gives -1 when no soaking exists, which keeps "none left" apart from a soaking with 0 chunks
    // paid and makes a wait for >= 5 fail.
    static int ChunksDone() {
        const auto soakings = ECSUtils::GetAllEntitiesWith<MoneySoaking>();
        return soakings.empty() ? -1 : ECSUtils::GetComponentData<MoneySoaking>(soakings[0]).moneyChunksCompleted;
    }

    fs::path dir;
    MigrationSettings settings;
    // Counted in ticks: Unix seconds times kSecond, shifted by the tick value of the Unix epoch.
    std::int64_t now = GameTimeController::kUnixEpochTicks + 1767225600LL * kSecond;
};

TEST_F(SoakingRestartTest, InterruptedSoakingPaysTheRestExactlyOnceAfterTheNextLaunch) {
    {
        FwRoot& r = Launch();
        ASSERT_TRUE(r.firstLaunch);
        r.money->AddMoney(5, false);
        r.money->AddMoneySoaked(100, 1, CurrencyType::Soft);
        r.money->AddMoneySoaked(30, 1, CurrencyType::Soft);  // waits behind the first
        ASSERT_TRUE(StepUntil([] { return ChunksDone() >= 5; }, 60 * 4));
        // 5 of 15 chunks of 100 come to 33.3, credited as 33. The waiting 30 has paid nothing yet.
        EXPECT_EQ(r.money->amount(), 5 + 33);
    }
    // The root reference ended with the block above, so the next launch cannot use the old root by
    // mistake.
    Quit();
    {
        FwRoot& r = Launch();
        ASSERT_FALSE(r.firstLaunch) << "the save was loaded";
        EXPECT_EQ(r.money->amount(), 38);
        // The hour offline did not run the soaking on: it resumes where it stopped.
        EXPECT_EQ(ChunksDone(), 5);
        EXPECT_EQ(ECSUtils::GetAllEntitiesWith<MoneySoaking>().size(), 2u);
        ASSERT_TRUE(StepUntil([] { return !PlayerMoneyController::shouldSoak(); }, 60 * 10));
        // The rest of the first soaking is 100 - 33 = 67, so the fraction dropped at the fifth
        // chunk is not lost.
        EXPECT_EQ(r.money->amount(), 5 + 100 + 30);
    }
    Quit();
    {
        FwRoot& r = Launch();
        EXPECT_EQ(r.money->amount(), 135);
        EXPECT_FALSE(PlayerMoneyController::shouldSoak());
        // Extra frames give a soaking wrongly kept in the save time to pay out again.
        Steps(60 * 5);
        EXPECT_EQ(r.money->amount(), 135) << "nothing is paid twice";
    }
}

TEST_F(SoakingRestartTest, ASoakingSavedWhileWaitingStartsAfterTheLoad) {
    {
        FwRoot& r = Launch();
        r.money->AddMoneySoaked(100, 1, CurrencyType::Soft);
        r.money->AddMoneySoaked(20, 1, CurrencyType::Soft);
        // The first one is removed from the save by hand: only the waiting one is left.
        const auto soakings = ECSUtils::GetAllEntitiesWith<MoneySoaking>();
        // No frame has run since the soakings were added, so the removed one has credited nothing
        // and its 100 must not appear in the final amount.
        ECSUtils::RemoveEntity(soakings[0]);
        // The waiting soaking goes into the save paused. After the load it has to be released
        // although the one it waited for is gone.
        ASSERT_TRUE(ECSUtils::GetComponentData<DurableProcess>(soakings[1]).paused);
    }
    Quit();
    FwRoot& r = Launch();
    ASSERT_TRUE(StepUntil([] { return !PlayerMoneyController::shouldSoak(); }, 60 * 10));
    EXPECT_EQ(r.money->amount(), 20);
}

}  // namespace
