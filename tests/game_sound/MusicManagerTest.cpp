// The music manager over the recording device: tracks in turn with the first on source 1, the
// previous track fading on its own source while the next plays on the other, a fade lasting
// the master volume in seconds of physics time, the "MusicOn" switch, and pause and resume.
#include "game/App/Sound/BrodixMusicManager.h"
#include "game/App/Sound/BrodixMusicSettingsView.h"
#include "tests/support/AudioFixture.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

namespace {

using Brodix::BrodixAudioClip;
using Brodix::BrodixMusicManager;
using services::AudioSource;

BrodixAudioClip Track(const std::string& name, float volume = 1.0f) {
    BrodixAudioClip c;
    c.clip = services::AudioClip::LoadResource(name);
    EXPECT_TRUE(c.clip) << name;
    c.volume = volume;
    return c;
}

class MusicManagerTest : public audiotest::AudioTest {
protected:
    void Make(float volume = 1.0f) {
        auto& object = engine::SceneObject::Create("Music");
        for (const char* name : {"Source0", "Source1"}) {
            auto& child = engine::SceneObject::Create(name, &object.transform());
            auto& source = child.AddComponent<AudioSource>();
            source.loop = true;
            sources.push_back(&source);
        }
        object.SetActive(false);  // fields first, as a template sets them, then creation
        manager = &object.AddComponent<BrodixMusicManager>();
        manager->sources = {engine::Ref<AudioSource>(sources[0]), engine::Ref<AudioSource>(sources[1])};
        manager->_bgMusic = {Track("sounds/MusicCalm", 0.5f), Track("sounds/MusicPlayful")};
        manager->volume = volume;
        object.SetActive(true);
    }
    // The device source behind manager source i.
    const services::FakeAudio::Source& Dev(int i) { return audio.source(sources[static_cast<std::size_t>(i)]->deviceSource()); }

    std::vector<AudioSource*> sources;
    BrodixMusicManager* manager = nullptr;
};

TEST_F(MusicManagerTest, CreationSetsEverySourceToTheMasterVolume) {
    Make(0.7f);
    for (AudioSource* s : sources) EXPECT_FLOAT_EQ(s->volume, 0.7f);
    EXPECT_EQ(manager->sourceInd, 0);
    EXPECT_EQ(manager->_bgMusicInd, -1);
}

TEST_F(MusicManagerTest, TracksAlternateSourcesWithTheFirstTrackOnSource1) {
    Make(1.0f);
    manager->PlayNext();
    EXPECT_EQ(manager->_bgMusicInd, 0);
    EXPECT_EQ(manager->sourceInd, 1);
    ASSERT_TRUE(sources[1]->isPlaying());
    EXPECT_EQ(Dev(1).clip, "sounds/MusicCalm");
    EXPECT_TRUE(Dev(1).loop);
    EXPECT_FLOAT_EQ(Dev(1).volume, 0.5f);  // the track's 0.5 x the master 1
    EXPECT_FALSE(sources[0]->isPlaying());

    manager->PlayNext();
    EXPECT_EQ(manager->sourceInd, 0);
    EXPECT_EQ(Dev(0).clip, "sounds/MusicPlayful");
    manager->PlayNext();  // back to the first track, on source 1
    EXPECT_EQ(manager->_bgMusicInd, 0);
    EXPECT_EQ(manager->sourceInd, 1);
    EXPECT_EQ(Dev(1).clip, "sounds/MusicCalm");
}

TEST_F(MusicManagerTest, TheFadeOverlapsTheNextTrackAndLastsTheMasterVolumeInPhysicsSeconds) {
    struct Case {
        float volume;
        int steps;  // physics steps of 0.02 s until the old source stops
    };
    for (const Case c : {Case{1.0f, 50}, Case{0.5f, 25}}) {
        SCOPED_TRACE(c.volume);
        sources.clear();
        eng = std::make_unique<engine::Engine>();
        Make(c.volume);
        manager->PlayNext();
        Steps(3);
        manager->PlayNext();  // the first track fades on source 1 while the second starts on 0
        EXPECT_TRUE(sources[0]->isPlaying());
        EXPECT_TRUE(sources[1]->isPlaying());
        // The first fade step runs at once: the master volume less one physics step.
        EXPECT_NEAR(sources[1]->volume, c.volume - 0.02f, 1e-4f);
        int steps = 0;
        while (sources[1]->isPlaying() && steps < 200) {
            Steps(1);
            ++steps;
            if (sources[1]->isPlaying()) {
                EXPECT_TRUE(sources[0]->isPlaying()) << "the tracks overlap";
            }
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_FLOAT_EQ(sources[1]->volume, 0.0f);
        EXPECT_EQ(sources[1]->clip, nullptr);
        EXPECT_TRUE(sources[0]->isPlaying());
        EXPECT_FLOAT_EQ(Dev(0).volume, c.volume);  // the second track's volume 1 x master
    }
}

TEST_F(MusicManagerTest, StopFadesTheCurrentTrackOut) {
    Make(0.2f);
    manager->PlayNext();
    manager->Stop();
    Steps(12);
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_FALSE(sources[0]->isPlaying());
}

TEST_F(MusicManagerTest, AQuickRestartNeverSilencesTheNewTrack) {
    // Three level starts within one fade: the third track lands on the source whose fade of
    // the first track is still running.
    Make(1.0f);
    manager->PlayNext();
    Steps(5);
    manager->PlayNext();
    Steps(5);
    manager->PlayNext();
    ASSERT_EQ(manager->sourceInd, 1);
    Steps(80);  // well past the old fade's end
    EXPECT_TRUE(sources[1]->isPlaying());
    EXPECT_EQ(Dev(1).clip, "sounds/MusicCalm");
    EXPECT_FALSE(sources[0]->isPlaying());
}

TEST_F(MusicManagerTest, MusicSwitchedOffStaysSilentAndSwitchingOnPlaysTheNextTrack) {
    KestruneTools::PrefsUtils::SetBool("MusicOn", false);
    Make(1.0f);
    manager->PlayNext();
    manager->Stop();
    Steps(2);
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_FALSE(sources[1]->isPlaying());
    // PlayNext moved on to track 0 although nothing played; switching on plays the next one.
    auto& switchObject = engine::SceneObject::Create("Switch");
    auto& view = switchObject.AddComponent<Brodix::BrodixMusicSettingsView>();
    EXPECT_FALSE(view.value());
    view.OnTogglePressed();
    EXPECT_TRUE(BrodixMusicManager::on());
    EXPECT_EQ(manager->_bgMusicInd, 1);
    EXPECT_TRUE(sources[1]->isPlaying());
    EXPECT_EQ(Dev(1).clip, "sounds/MusicPlayful");
    // Off again: every source silent at once, without a fade.
    view.OnTogglePressed();
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_EQ(sources[1]->clip, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicOn", -1), 0);
}

TEST_F(MusicManagerTest, PauseHaltsThePlayingSourcesAndResumeRestartsThem) {
    Make(1.0f);
    manager->PlayNext();
    manager->PauseMenuMusic();
    EXPECT_EQ(manager->pausedInds, std::vector<int>{1});
    EXPECT_FALSE(sources[1]->isPlaying());
    manager->UnPauseMenuMusic();
    EXPECT_TRUE(sources[1]->isPlaying());
    EXPECT_EQ(manager->pausedInds, std::vector<int>{1});  // kept as it was
}

TEST_F(MusicManagerTest, NoTracksOrNoSourcesAreLoggedAndPlayNothing) {
    auto& object = engine::SceneObject::Create("Empty");
    auto& empty = object.AddComponent<BrodixMusicManager>();
    engine::LogCapture log;
    empty.PlayNext();
    empty.PlayNext();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    empty._bgMusic = {Track("sounds/MusicCalm")};
    empty.PlayNext();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    empty.Stop();
    empty.StopAllMusic();
}

}  // namespace
