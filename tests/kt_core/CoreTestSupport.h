#pragma once
// Shared pieces of the toolkit-core tests: a temporary folder that serves as content root and
// data folder, and a fresh engine on the fixed test clock.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs/PlayerPrefs.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/core/Settings/SettingsScriptableUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace coretest {

namespace fs = std::filesystem;

// A fresh folder; while alive it is the content root (settings in <dir>/settings) and the data
// folder of the stored preferences.
class TempContent {
public:
    TempContent() {
        static int counter = 0;
        dir_ = fs::temp_directory_path() / ("kt_core_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "settings");
        previousRoot_ = KestruneTools::SettingsScriptableUtils::contentRoot();
        KestruneTools::SettingsScriptableUtils::SetContentRoot(dir_);
        engine::Application::SetDataPath((dir_ / "data").string());
        engine::PlayerPrefs::Reload();
    }
    ~TempContent() {
        KestruneTools::SettingsScriptableUtils::SetContentRoot(previousRoot_);
        engine::PlayerPrefs::Reload();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void WriteSettings(const std::string& className, const std::string& text) const {
        std::ofstream(dir_ / "settings" / (className + ".json"), std::ios::binary) << text;
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
    fs::path previousRoot_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.25f);
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    TempContent content;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace coretest
