#pragma once
// Shared fixture of the sound, music and effects tests: a fresh engine on a 50 Hz test clock
// (one physics step a frame), the stored preferences in a temporary data folder, the game's
// sound types registered, and a recording FakeAudio installed as the device (the
// engine is torn down before the device goes, as the game does it).
#include "game/App/Sound/RegisterSoundTypes.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Prefs/PlayerPrefs.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/services/Audio/Audio.h"
#include "platform/services/Audio/FakeAudio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace audiotest {

// While alive, the stored preferences live in a fresh folder.
class TempPrefs {
public:
    TempPrefs() {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("sound_prefs_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = engine::Application::persistentDataPath();
        engine::Application::SetDataPath(dir_.string());
        engine::PlayerPrefs::Reload();
    }
    ~TempPrefs() {
        engine::Application::SetDataPath(previous_);
        engine::PlayerPrefs::Reload();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::string previous_;
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.02f);
        Brodix::RegisterSoundTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
        services::Audio::Install(&audio);
    }
    void TearDown() override {
        eng.reset();
        services::Audio::Install(nullptr);
        engine::Time::SetFixedFrameDelta(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // A template of the content folder, placed at the top of the scene.
    engine::SceneObject* Place(const std::string& name) {
        const auto source = engine::Resources::LoadTemplate(name);
        EXPECT_TRUE(source) << name;
        return source ? engine::Instantiate(source) : nullptr;
    }

    TempPrefs prefs;
    services::FakeAudio audio;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace audiotest
