// What a player notices of a level over the recording audio device: every captured hole
// vibrates, plays the capture sound and shows the pick-hole burst 3 units towards the camera;
// the level starts the next music track on source 1, and its end fades the track and plays
// the win sound.
#include "game/App/Effects/EffectsManager.h"
#include "game/App/Effects/RegisterEffectsTypes.h"
#include "game/App/Sound/BrodixMusicManager.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/AudioFixture.h"
#include "tests/support/RecordingVibration.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

#include <algorithm>

namespace {

using Brodix::GameManager;

class CaptureFeedbackTest : public audiotest::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Brodix::RegisterEffectsTypes(reflect::Registry::Default());
        // The scripted player's pace, as the level play tests have it.
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        vibration = std::make_unique<testsupport::RecordingVibration>();
    }
    void TearDown() override {
        vibration.reset();
        AudioTest::TearDown();
    }
    int Count(const std::string& name) const {
        const auto names = audio.effectNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    std::unique_ptr<testsupport::RecordingVibration> vibration;
};

TEST_F(CaptureFeedbackTest, ACaptureInALevelPlaysTheCaptureSoundAndShowsItsEffectAndAWinItsSound) {
    ASSERT_NE(Place("templates/SoundAndMusic"), nullptr);
    ASSERT_NE(Place("templates/effects/EffectsManager"), nullptr);
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(1);
    ASSERT_NE(root, nullptr);
    const auto* level = root->GetComponent<Sewing::SewingLevel>();
    ASSERT_GE(level->hintOrder.size(), 2u);
    const Sewing::SewingHole* secondHole = level->hintOrder[1].get();
    root->AddComponent<Sewing::SewingAutoPlayer>();
    Steps(2);
    // The level's first frame started the first track, on source 1.
    const Brodix::BrodixMusicManager* music = Brodix::BrodixMusicManager::instance();
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->sources.size(), 2u);
    services::AudioSource* source1 = music->sources[1].get();
    services::AudioSource* source0 = music->sources[0].get();
    EXPECT_TRUE(source1->isPlaying());
    EXPECT_EQ(audio.source(source1->deviceSource()).clip, "sounds/MusicCalm");
    EXPECT_FALSE(source0->isPlaying());

    int frames = 0;
    while (Count("sounds/ThreadingHole") == 0 && frames++ < 60 * 20) eng->Step();
    ASSERT_EQ(Count("sounds/ThreadingHole"), 1) << "no hole captured in 20 s";
    EXPECT_TRUE(secondHole->IsTaken());
    EXPECT_EQ(vibration->count(), 1);
    EffectsManager* effects = EffectsManager::instance();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->pickHoleEffect.list.size(), 1u);
    render::ParticleSystem* burst = effects->pickHoleEffect.list[0].get();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->gameObject().activeSelf());
    const glm::vec3 at = burst->transform().position();
    EXPECT_NEAR(at.x, secondHole->position().x, 1e-4f);
    EXPECT_NEAR(at.y, secondHole->position().y, 1e-4f);
    EXPECT_NEAR(at.z, secondHole->position().z - 3.0f, 1e-4f);
    eng->Step();
    EXPECT_GT(burst->particleCount(), 0);
    EXPECT_EQ(Count("sounds/WinLevel"), 0);

    frames = 0;
    while ((!GameManager::instance() || GameManager::instance()->result() == GameManager::Result::None) &&
           frames++ < 60 * 60)
        eng->Step();
    ASSERT_EQ(GameManager::instance()->result(), GameManager::Result::Win);
    // One capture sound and one vibration per hole taken after the start hole, then the win.
    const int captures = static_cast<int>(level->hintOrder.size()) - 1;
    EXPECT_EQ(Count("sounds/ThreadingHole"), captures);
    EXPECT_EQ(vibration->count(), captures);
    EXPECT_EQ(Count("sounds/WinLevel"), 1);
    EXPECT_EQ(audio.effectNames().back(), "sounds/WinLevel");
    // The end of the level fades the music out (master volume 0.6: well within a second).
    Steps(60);
    EXPECT_FALSE(source1->isPlaying());
    EXPECT_FALSE(source0->isPlaying());
}

TEST_F(CaptureFeedbackTest, WithSoundAndMusicSwitchedOffALevelIsSilentButStillShowsItsEffects) {
    KestruneTools::PrefsUtils::SetBool("SoundOn", false);
    KestruneTools::PrefsUtils::SetBool("MusicOn", false);
    Place("templates/SoundAndMusic");
    Place("templates/effects/EffectsManager");
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(1);
    ASSERT_NE(root, nullptr);
    root->AddComponent<Sewing::SewingAutoPlayer>();
    int frames = 0;
    while ((!GameManager::instance() || GameManager::instance()->result() == GameManager::Result::None) &&
           frames++ < 60 * 60)
        eng->Step();
    ASSERT_EQ(GameManager::instance()->result(), GameManager::Result::Win);
    EXPECT_TRUE(audio.effects().empty());
    EXPECT_EQ(audio.source(0).starts + audio.source(1).starts, 0);
    EXPECT_FALSE(EffectsManager::instance()->pickHoleEffect.list.empty());
}

}  // namespace
