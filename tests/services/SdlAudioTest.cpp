// The SDL_mixer device on SDL's dummy driver (which plays at the real pace into nothing): 16
// effect channels with a 17th sound taking the oldest channel or refused, clips decoded once
// per name, and two music sources with volumes of their own that effects never take.
#include "platform/services/Audio/SdlAudio.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using services::IAudio;
using services::SdlAudio;

// A long clip (9.6 s), so every sound started in a test still plays when the next one comes.
constexpr const char* kLong = "sounds/MusicCalm";

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        services::SdlAudioOptions options;
        options.driver = "dummy";
        std::string reason;
        ASSERT_TRUE(audio.Open(options, reason)) << reason;
    }
    SdlAudio audio;
};

TEST_F(SdlAudioTest, SixteenChannelsThenThe17thSoundTakesTheOldestOrIsRefused) {
    ASSERT_TRUE(audio.CreatePool(16));
    const IAudio::ClipId clip = audio.Load(kLong);
    ASSERT_NE(clip, IAudio::kNoClip);
    std::vector<int> streams;
    std::set<int> channels;
    for (int i = 0; i < 16; ++i) {
        const int stream = audio.PlayEffect(clip, 0.1f, 0.1f, 1, 0, 1.0f);
        ASSERT_GE(stream, 0) << i;
        streams.push_back(stream);
        channels.insert(audio.EffectChannelOfStream(stream));
    }
    EXPECT_EQ(channels.size(), 16u);  // each on a channel of its own
    for (int c = 0; c < 16; ++c) EXPECT_TRUE(audio.IsEffectChannelPlaying(c)) << c;

    // Lower than every playing sound: no channel.
    EXPECT_EQ(audio.PlayEffect(clip, 0.1f, 0.1f, 0, 0, 1.0f), -1);
    // Equal priority: the oldest sound stops for it; the others play on.
    const int firstChannel = audio.EffectChannelOfStream(streams[0]);
    const int seventeenth = audio.PlayEffect(clip, 0.1f, 0.1f, 1, 0, 1.0f);
    ASSERT_GE(seventeenth, 0);
    EXPECT_EQ(audio.EffectChannelOfStream(seventeenth), firstChannel);
    EXPECT_EQ(audio.EffectChannelOfStream(streams[0]), -1);
    for (std::size_t i = 1; i < streams.size(); ++i) EXPECT_GE(audio.EffectChannelOfStream(streams[i]), 0) << i;
    // The next one replaces the second oldest.
    const int secondChannel = audio.EffectChannelOfStream(streams[1]);
    const int eighteenth = audio.PlayEffect(clip, 0.1f, 0.1f, 1, 0, 1.0f);
    EXPECT_EQ(audio.EffectChannelOfStream(eighteenth), secondChannel);
    EXPECT_EQ(audio.EffectChannelOfStream(streams[1]), -1);
}

TEST_F(SdlAudioTest, AClipIsDecodedOncePerNameAndFreedWithItsLastUser) {
    const IAudio::ClipId a = audio.Load("sounds/ButtonClick");
    const IAudio::ClipId b = audio.Load("sounds/ButtonClick");
    ASSERT_NE(a, IAudio::kNoClip);
    EXPECT_EQ(a, b);
    EXPECT_EQ(audio.fileReads(), 1);
    EXPECT_EQ(audio.loadedClipCount(), 1);
    audio.Unload(a);
    EXPECT_EQ(audio.loadedClipCount(), 1);  // one user left
    audio.Unload(b);
    EXPECT_EQ(audio.loadedClipCount(), 0);
    audio.Unload(b);  // unknown by now: ignored
    EXPECT_NE(audio.Load("sounds/ButtonClick"), IAudio::kNoClip);
    EXPECT_EQ(audio.fileReads(), 2);
}

TEST_F(SdlAudioTest, AMissingSoundIsLoggedAndPlaysNothing) {
    engine::LogCapture log;
    const IAudio::ClipId none = audio.Load("sounds/NoSuchSound");
    EXPECT_EQ(none, IAudio::kNoClip);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sounds/NoSuchSound"));
    ASSERT_TRUE(audio.CreatePool(16));
    EXPECT_EQ(audio.PlayEffect(none, 1, 1, 1, 0, 1), -1);
    EXPECT_EQ(audio.fileReads(), 0);
}

TEST_F(SdlAudioTest, WithoutAPoolNoEffectPlays) {
    const IAudio::ClipId clip = audio.Load("sounds/ButtonClick");
    EXPECT_EQ(audio.PlayEffect(clip, 1, 1, 1, 0, 1), -1);
    EXPECT_FALSE(audio.CreatePool(0));
    ASSERT_TRUE(audio.CreatePool(4));
    EXPECT_GE(audio.PlayEffect(clip, 1, 1, 1, 0, 1), 0);
    audio.ReleasePool();
    EXPECT_EQ(audio.poolSize(), 0);
    EXPECT_EQ(audio.PlayEffect(clip, 1, 1, 1, 0, 1), -1);
    EXPECT_EQ(audio.loadedClipCount(), 1);  // clips outlive the pool
}

TEST_F(SdlAudioTest, TwoMusicSourcesPlayAtOnceWithTheirOwnVolumesAndEffectsNeverTakeThem) {
    ASSERT_EQ(audio.sourceCount(), 2);
    const int s0 = audio.AcquireSource();
    const int s1 = audio.AcquireSource();
    EXPECT_EQ(s0, 0);
    EXPECT_EQ(s1, 1);
    EXPECT_EQ(audio.AcquireSource(), -1);
    const IAudio::ClipId clip = audio.Load(kLong);
    audio.PlaySource(s0, clip, 0.25f, true);
    audio.PlaySource(s1, clip, 1.0f, true);
    EXPECT_TRUE(audio.IsSourcePlaying(s0));
    EXPECT_TRUE(audio.IsSourcePlaying(s1));
    EXPECT_EQ(Mix_Volume(s0, -1), 32);
    EXPECT_EQ(Mix_Volume(s1, -1), MIX_MAX_VOLUME);
    audio.SetSourceVolume(s1, 0.5f);
    EXPECT_EQ(Mix_Volume(s1, -1), 64);
    EXPECT_FLOAT_EQ(audio.SourceVolume(s1), 0.5f);
    audio.SetSourceVolume(s0, -3.0f);  // clamped
    EXPECT_EQ(Mix_Volume(s0, -1), 0);

    // A full pool of effects leaves both sources playing.
    ASSERT_TRUE(audio.CreatePool(16));
    for (int i = 0; i < 20; ++i) audio.PlayEffect(clip, 0.1f, 0.1f, 1, 0, 1.0f);
    EXPECT_TRUE(audio.IsSourcePlaying(s0));
    EXPECT_TRUE(audio.IsSourcePlaying(s1));

    audio.PauseSource(s0);
    EXPECT_FALSE(audio.IsSourcePlaying(s0));
    audio.ResumeSource(s0);
    EXPECT_TRUE(audio.IsSourcePlaying(s0));
    audio.StopSource(s0);
    EXPECT_FALSE(audio.IsSourcePlaying(s0));
    audio.ReleaseSource(s1);
    EXPECT_FALSE(audio.IsSourcePlaying(s1));
    EXPECT_EQ(audio.AcquireSource(), s1);
}

TEST(SdlAudioClosedTest, AClosedDeviceRefusesEverythingSafely) {
    engine::Log::SetEcho(false);
    SdlAudio audio;
    EXPECT_EQ(audio.Load("sounds/ButtonClick"), IAudio::kNoClip);
    EXPECT_FALSE(audio.CreatePool(16));
    EXPECT_EQ(audio.PlayEffect(0, 1, 1, 1, 0, 1), -1);
    EXPECT_EQ(audio.AcquireSource(), -1);
    audio.PlaySource(0, 0, 1, true);
    EXPECT_FALSE(audio.IsSourcePlaying(0));
    audio.Close();  // nothing to close
}

}  // namespace
