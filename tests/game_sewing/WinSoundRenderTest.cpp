// A short run rendered through SDL's file-writing audio driver ("disk"): a level object with
// the shipped sound and music, started and won, mixes audible samples into the file; with the
// sound and music switches off the file holds only silence.
#include "game/Sewing/Play/GameManager.h"
#include "platform/services/Audio/SdlAudio.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/AudioFixture.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

class WinSoundRenderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }

    // The loudest sample (16-bit) of a run with the given switches: the level starts, plays a
    // few frames, is won, and the mix is left to run for `seconds` of real time.
    int Render(bool soundOn, bool musicOn, float seconds = 0.6f) {
        audiotest::TempPrefs prefs;
        KestruneTools::PrefsUtils::SetBool("SoundOn", soundOn);
        KestruneTools::PrefsUtils::SetBool("MusicOn", musicOn);
        const auto file = prefs.dir() / "mix.raw";
        SDL_setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
        {
            services::SdlAudio device;
            services::SdlAudioOptions options;
            options.driver = "disk";
            std::string reason;
            if (!device.Open(options, reason)) {
                ADD_FAILURE() << "the disk audio driver cannot be opened: " << reason;
                return -1;
            }
            services::Audio::Install(&device);
            engine::Time::SetFixedFrameDelta(0.02f);
            Brodix::RegisterSoundTypes(reflect::Registry::Default());
            {
                engine::Engine eng;
                tween::TweenManager::Instance().AttachTo(eng);
                engine::Instantiate(engine::Resources::LoadTemplate("templates/SoundAndMusic"));
                auto& level = engine::SceneObject::Create("Level");
                auto& game = level.AddComponent<Brodix::GameManager>();
                game.starsCount = 3;
                for (int i = 0; i < 3; ++i) eng.Step();
                game.DoLoseOrWin();
                SDL_Delay(static_cast<Uint32>(seconds * 1000.0f));
            }
            engine::Time::SetFixedFrameDelta(0);
            services::Audio::Install(nullptr);
            device.Close();
        }
        SDL_setenv("SDL_DISKAUDIOFILE", "", 1);
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_GT(bytes.size(), 44100u) << "the driver wrote less than a quarter second";
        int loudest = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto s = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                     static_cast<std::uint8_t>(bytes[i + 1]) << 8);
            loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        }
        return loudest;
    }
};

TEST_F(WinSoundRenderTest, AWinIsHeardAndTheSwitchesGiveSilence) {
    EXPECT_GT(Render(true, false), 2000) << "the win sound, music off";
    EXPECT_EQ(Render(false, false), 0) << "sound and music off";
    EXPECT_GT(Render(false, true), 500) << "the level's music, sound off";
}

}  // namespace
