// The shipped sound content on the real device (SDL's dummy driver): the game's audio template
// registers a clip for every placement but None and loads each of them, its tracks load, and
// every sound file in content/sounds decodes.
#include "game/App/Sound/BrodixMusicManager.h"
#include "game/App/Sound/BrodixSoundManager.h"
#include "platform/services/Audio/SdlAudio.h"
#include "tests/support/AudioFixture.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

#include <filesystem>

namespace {

using Brodix::SoundPlacement;

// Runs the shared audio fixture with a real SDL device in place of the recording one, so clips are
// read and decoded from the content folder. One test instantiates the audio template and asks the
// managers what they hold; the other bypasses them and loads files by name. The device is a member
// and outlives the engine, which the teardown order relies on.
class ShippedSoundsTest : public audiotest::AudioTest {
protected:
    void SetUp() override {
        // The base goes first, so the Install below decides which device the test uses.
        AudioTest::SetUp();
        services::SdlAudioOptions options;
        options.driver = "dummy";
        std::string reason;
        ASSERT_TRUE(device.Open(options, reason)) << reason;
        services::Audio::Install(&device);
    }
    void TearDown() override {
        // The engine goes first because a sound manager unloads its clips when destroyed and needs
        // the device still open. Uninstalling before Close keeps later calls from reaching a
        // closed device.
        eng.reset();
        services::Audio::Install(nullptr);
        device.Close();
        AudioTest::TearDown();
    }
    services::SdlAudio device;
};

TEST_F(ShippedSoundsTest, EveryPlacementHasALoadedClipAndEveryTrackLoads) {
    ASSERT_NE(Place("templates/SoundAndMusic"), nullptr);
    // The sound manager loads its clips on its first frame.
    Steps(1);
    const Brodix::BrodixSoundManager* sound = Brodix::BrodixSoundManager::instance();
    const Brodix::BrodixMusicManager* music = Brodix::BrodixMusicManager::instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(device.poolSize(), 16);
    int registered = 0;
    // Walks the described enumerators, so a new placement is checked without an edit here. ASSERT
    // returns from the lambda only: the walk goes on, and the count below falls short as well.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SoundPlacement>>([&](auto e) {
        if (e.value == SoundPlacement::None) return;
        const Brodix::BrodixAudioClip* clip = sound->Registered(e.value);
        ASSERT_NE(clip, nullptr) << e.name;
        EXPECT_NE(clip->fileId, services::IAudio::kNoClip) << e.name;
        ++registered;
    });
    EXPECT_EQ(registered, 12);
    // Read before the tracks are loaded below, which would raise it.
    EXPECT_EQ(device.loadedClipCount(), 12);
    ASSERT_GE(music->_bgMusic.size(), 2u);
    ASSERT_GE(music->sources.size(), 2u);
    for (const auto& track : music->_bgMusic) {
        ASSERT_TRUE(track.clip);
        const int id = device.Load(track.clip->name());
        EXPECT_NE(id, services::IAudio::kNoClip) << track.clip->name();
        device.Unload(id);
    }
}

TEST_F(ShippedSoundsTest, EverySoundFileDecodes) {
    const auto dir = engine::Resources::contentRoot() / "sounds";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".wav") continue;
        const std::string name = "sounds/" + entry.path().stem().string();
        EXPECT_NE(device.Load(name), services::IAudio::kNoClip) << name;
        ++files;
    }
    EXPECT_EQ(files, 14);
    // One read per file: no load was skipped or repeated.
    EXPECT_EQ(device.fileReads(), files);
}

}  // namespace
