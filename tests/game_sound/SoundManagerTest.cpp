// The sound manager over the recording device: the first clip of a placement wins and is the
// only one loaded, a pool of 16 streams from the first frame to the quit, "Can't play sound"
// for a play the device refuses, the "SoundOn" switch silencing effects while the clips stay
// loaded, PlayCoin never choosing coin4, and the buttons' click sounds.
#include "game/App/Sound/BrodixSoundManager.h"
#include "game/App/Sound/BrodixSoundSettingsView.h"
#include "game/App/Sound/ButtonOnClickSound.h"
#include "platform/base/Random.h"
#include "platform/ui/Widgets/Button.h"
#include "tests/support/AudioFixture.h"
#include "toolkit/UI/KRTButton.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

#include <algorithm>
#include <map>

namespace {

using Brodix::BrodixAudioClip;
using Brodix::BrodixSoundManager;
using Brodix::SoundPlacement;

// Drives the sound manager through its public calls and reads the outcome from the recording
// device: clips loaded and unloaded, users per clip, effects played and pools released. Clip
// describes a sound, and MakeManager places a manager holding such sounds and runs the frame in
// which it loads them. Tests then play, press buttons, quit or destroy the engine, and compare the
// records. Asset names are given without a folder, while the device sees them under sounds/.
BrodixAudioClip Clip(SoundPlacement placement, const std::string& asset, float volume = 1.0f) {
    BrodixAudioClip c;
    c.placement = placement;
    c.assetName = asset;
    c.volume = volume;
    return c;
}

class SoundManagerTest : public audiotest::AudioTest {
protected:
    // The fields are filled in before the step, because the manager reads them on its first frame;
    // sounds added after this returns would miss that loading. The scene owns the manager, so the
    // reference is good only while the engine lives.
    BrodixSoundManager& MakeManager(std::vector<BrodixAudioClip> sounds, float volume = 1.0f) {
        auto& object = engine::SceneObject::Create("Sound");
        auto& manager = object.AddComponent<BrodixSoundManager>();
        manager.sounds = std::move(sounds);
        manager.volume = volume;
        Steps(1);  // its first frame
        return manager;
    }
};

TEST_F(SoundManagerTest, TheFirstClipOfAPlacementWinsAndOnlyItIsLoaded) {
    // WinLevel appears twice, with volumes 0.5 and 1, so the volume played below also tells which
    // of the two was taken.
    BrodixSoundManager& manager = MakeManager({Clip(SoundPlacement::WinLevel, "WinLevel", 0.5f),
                                               Clip(SoundPlacement::ButtonClick, "ButtonClick"),
                                               Clip(SoundPlacement::WinLevel, "Salute", 1.0f)});
    EXPECT_EQ(audio.poolStreams(), 16);
    EXPECT_EQ(audio.users("sounds/WinLevel"), 1);
    EXPECT_EQ(audio.users("sounds/ButtonClick"), 1);
    // Looks through the whole load record, so a clip loaded and then dropped again would be caught
    // too.
    EXPECT_EQ(std::count(audio.loads().begin(), audio.loads().end(), "sounds/Salute"), 0);
    manager.Play(SoundPlacement::WinLevel);
    ASSERT_EQ(audio.effects().size(), 1u);
    const auto& played = audio.effects()[0];
    EXPECT_EQ(played.name, "sounds/WinLevel");
    // Master volume x the clip's own, on both sides, priority 1, once, at rate 1.
    EXPECT_FLOAT_EQ(played.left, 0.5f);
    EXPECT_FLOAT_EQ(played.right, 0.5f);
    EXPECT_EQ(played.priority, 1);
    EXPECT_EQ(played.loop, 0);
    EXPECT_FLOAT_EQ(played.rate, 1.0f);
}

TEST_F(SoundManagerTest, APlayTheDeviceRefusesIsLoggedAsCantPlaySound) {
    BrodixSoundManager& manager = MakeManager({Clip(SoundPlacement::Undo, "Undo")});
    // Makes the device answer -1 to plays from here on; the clip itself has already been loaded
    // normally.
    audio.SetPlayResult(-1);
    engine::LogCapture log;
    manager.Play(SoundPlacement::Undo);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Can't play sound"));
    // A refused play is an ordinary event, logged as Info and not as an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SoundManagerTest, AnUnregisteredPlacementIsReportedOnceAndPlaysNothing) {
    BrodixSoundManager& manager = MakeManager({Clip(SoundPlacement::Undo, "Undo")});
    engine::LogCapture log;
    manager.Play(SoundPlacement::Salute);
    // The repeat must add no second error, so a placement missing from the content cannot flood
    // the log.
    manager.Play(SoundPlacement::Salute);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(audio.effects().empty());
}

TEST_F(SoundManagerTest, SoundSwitchedOffPlaysNothingButTheClipsAreLoadedAndUnloaded) {
    // Stored before the manager exists, so its first frame already sees the switch off.
    KestruneTools::PrefsUtils::SetBool("SoundOn", false);
    BrodixSoundManager& manager = MakeManager({Clip(SoundPlacement::WinLevel, "WinLevel")});
    EXPECT_FALSE(BrodixSoundManager::on());
    // Loading ignores the switch, so turning sound on later finds the clip ready.
    EXPECT_EQ(audio.users("sounds/WinLevel"), 1);
    manager.Play(SoundPlacement::WinLevel);
    // All three ways to play have to respect the switch: by placement, by random coin and by
    // resource name.
    manager.PlayCoin();
    manager.PlayNamed("sounds/ButtonClick");
    EXPECT_TRUE(audio.effects().empty());
    eng.reset();  // the run ends: the manager gives everything back
    EXPECT_EQ(audio.users("sounds/WinLevel"), 0);
    EXPECT_EQ(audio.poolsReleased(), 1);
}

TEST_F(SoundManagerTest, TheSwitchDefaultsToOnAndTheSettingsViewFlipsIt) {
    // Nothing has been stored yet, so this is the default.
    EXPECT_TRUE(BrodixSoundManager::on());
    auto& object = engine::SceneObject::Create("Switch");
    auto& view = object.AddComponent<Brodix::BrodixSoundSettingsView>();
    EXPECT_TRUE(view.value());
    view.OnTogglePressed();
    EXPECT_FALSE(BrodixSoundManager::on());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundOn", -1), 0);
    view.OnTogglePressed();
    EXPECT_TRUE(BrodixSoundManager::on());
}

TEST_F(SoundManagerTest, QuittingUnloadsEveryClipAndReleasesThePool) {
    MakeManager({Clip(SoundPlacement::WinLevel, "WinLevel"), Clip(SoundPlacement::Undo, "Undo")});
    engine::Application::Quit();
    // The clean-up is checked after one more frame following the quit request.
    Steps(1);
    EXPECT_EQ(audio.users("sounds/WinLevel"), 0);
    EXPECT_EQ(audio.users("sounds/Undo"), 0);
    EXPECT_EQ(audio.poolsReleased(), 1);
    eng.reset();  // destroyed after the quit: nothing is given back twice
    // Two clips, two unloads in total: destroying the manager after the quit must not add to
    // either count.
    EXPECT_EQ(audio.unloads().size(), 2u);
    EXPECT_EQ(audio.poolsReleased(), 1);
}

TEST_F(SoundManagerTest, PlayCoinChoosesCoin1To3AndNeverCoin4) {
    BrodixSoundManager& manager =
        MakeManager({Clip(SoundPlacement::coin1, "Coin1"), Clip(SoundPlacement::coin2, "Coin2"),
                     Clip(SoundPlacement::coin3, "Coin3"), Clip(SoundPlacement::coin4, "Coin4")});
    // A fixed seed makes the 300 choices the same on every run.
    engine::Random::Seed(20);
    for (int i = 0; i < 300; ++i) manager.PlayCoin();
    std::map<std::string, int> counts;
    for (const auto& name : audio.effectNames()) ++counts[name];
    // Indexing a map adds a missing name with 0, so a coin that never played reads as 0 here.
    EXPECT_EQ(counts["sounds/Coin4"], 0);
    // An even split gives about 100 plays each; 60 leaves room for chance and still catches a coin
    // that is hardly ever chosen.
    for (const char* name : {"sounds/Coin1", "sounds/Coin2", "sounds/Coin3"}) EXPECT_GT(counts[name], 60) << name;
}

TEST_F(SoundManagerTest, ButtonsPlayTheirClickSounds) {
    BrodixSoundManager& manager =
        MakeManager({Clip(SoundPlacement::ButtonClick, "ButtonClick"), Clip(SoundPlacement::Undo, "Undo")});
    (void)manager;
    auto& plain = engine::SceneObject::Create("Plain");
    auto& plainButton = plain.AddComponent<ui::Button>();
    // No placement is set, so this button shows the default, which is ButtonClick.
    plain.AddComponent<Brodix::ButtonOnClickSound>();
    auto& undo = engine::SceneObject::Create("Undo");
    auto& undoButton = undo.AddComponent<ui::Button>();
    undo.AddComponent<Brodix::ButtonOnClickSound>().soundPlacement = SoundPlacement::Undo;
    // The toolkit's button names its sound by resource; the manager plays it (loaded once).
    auto& krt = engine::SceneObject::Create("Krt");
    auto& krtButton = krt.AddComponent<ui::Button>();
    krt.AddComponent<KestruneTools::UI::KRTButton>().sound = "sounds/Salute";
    // Without a button the click sound does nothing.
    engine::SceneObject::Create("Bare").AddComponent<Brodix::ButtonOnClickSound>();

    plainButton.Press();
    undoButton.Press();
    krtButton.Press();
    krtButton.Press();
    EXPECT_EQ(audio.effectNames(),
              (std::vector<std::string>{"sounds/ButtonClick", "sounds/Undo", "sounds/Salute", "sounds/Salute"}));
    // Two presses but one load: the manager keeps a clip it has loaded by name.
    EXPECT_EQ(std::count(audio.loads().begin(), audio.loads().end(), "sounds/Salute"), 1);
}

TEST_F(SoundManagerTest, WithoutAManagerToolkitButtonsSayAudioIsNotEnabled) {
    {
        auto& object = engine::SceneObject::Create("Sound");
        object.AddComponent<BrodixSoundManager>();
        // The manager is made and destroyed at once, so the button meets the state left after one
        // has gone, not merely a run that never had one.
        engine::DestroyImmediate(&object);
    }
    auto& krt = engine::SceneObject::Create("Krt");
    auto& button = krt.AddComponent<ui::Button>();
    krt.AddComponent<KestruneTools::UI::KRTButton>().sound = "sounds/Salute";
    engine::LogCapture log;
    button.Press();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "audio is not enabled"));
    EXPECT_TRUE(audio.effects().empty());
}

TEST_F(SoundManagerTest, WithoutADeviceTheManagerIsSilent) {
    // The fixture's recorder still exists but is no longer installed, so an empty load list shows
    // that the manager did not reach it.
    services::Audio::Install(nullptr);
    engine::LogCapture log;
    BrodixSoundManager& manager = MakeManager({Clip(SoundPlacement::WinLevel, "WinLevel")});
    manager.Play(SoundPlacement::WinLevel);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // A missing device is not treated as a refused play, so this message stays out of the log as
    // well.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Can't play sound"));
    EXPECT_TRUE(audio.loads().empty());
}

}  // namespace
