// A process killed at any moment of a save leaves a save that loads: a child saves a full
// game world over and over and is killed at a random moment, 200 times.
#include "game/App/GameSave.h"
#include "tests/game_app/FullGameWorld.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/ECSGame/SaveFront.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace KestruneTools::ECSGame;

TEST(SaveCrash, KilledDuringRepeatedSavesAlwaysLeavesALoadableSave) {
    engine::Log::SetEcho(false);
    Brodix::GameSave::Setup();
    WorldMetaDataUtils::SetTypeRegistry(nullptr);
    const auto dir = std::filesystem::temp_directory_path() / ("savecrash-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetDataPath(dir.string());
    SaveFront::ResetState();
    gameworldtest::BuildFullGameWorld();
    ASSERT_TRUE(SaveFront::SaveWorld());

    // One round of the child's loop, timed here, sets the window the kill falls in; the kill
    // waits until the child has finished its first save so that a slow fork on a loaded
    // machine cannot make every kill land before the saving starts.
    const auto roundStart = std::chrono::steady_clock::now();
    gameworldtest::BuildFullGameWorld(1);
    ASSERT_TRUE(SaveFront::SaveWorld());
    const auto roundMicros = std::max<long long>(
        50, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - roundStart).count());

    engine::Random::Seed(20240611);
    int killedMidSave = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int salt = 1;; ++salt) {
                gameworldtest::BuildFullGameWorld(salt);
                SaveFront::SaveWorld();
                if (salt == 1) {
                    const char one = 1;
                    (void)!::write(ready[1], &one, 1);
                    ::close(ready[1]);
                }
            }
        }
        ::close(ready[1]);
        char got = 0;
        ASSERT_EQ(::read(ready[0], &got, 1), 1) << "round " << round;
        ::close(ready[0]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(engine::Random::Range(0, static_cast<int>(std::min<long long>(3 * roundMicros, 200000)))));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::optional<UnversionedWorldData> loaded;
        ASSERT_NO_THROW(loaded = UnversionedWorldData::LoadVersionIndependant(SaveFront::path())) << "round " << round;
        ASSERT_TRUE(loaded) << "round " << round;
        EXPECT_EQ(loaded->meta.version, 13);
        EXPECT_TRUE(loaded->Verify().first) << "round " << round;
        // A temporary file left over is the sign that the kill landed inside a save; the
        // next load clears them away.
        auto leftovers = [&] {
            int n = 0;
            for (const auto& entry : std::filesystem::directory_iterator(dir))
                n += entry.path().filename().string().starts_with("SaveWorld.dat.tmp") ? 1 : 0;
            return n;
        };
        killedMidSave += leftovers();
        ASSERT_TRUE(SaveFront::TryLoadWorld({})) << "round " << round;
        EXPECT_EQ(leftovers(), 0) << "round " << round;
    }
    std::printf("kills inside a save: %d of 200\n", killedMidSave);
    EXPECT_GT(killedMidSave, 0);
    std::filesystem::remove_all(dir);
}
