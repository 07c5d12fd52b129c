// The game executable: a window where a display exists, headless otherwise.
#include "DemoScenes.h"
#include "LaunchOptions.h"

#include "game/App/Autoplay/SavedProgress.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "platform/base/Log.h"
#include "platform/base/LogFile.h"
#include "platform/base/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shortcuts.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/services/Pinger.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedAdOverlay.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/services/Audio.h"
#include "platform/services/SdlAudio.h"
#include "platform/services/TcpPinger.h"
#include "toolkit/ECSGame/DataVersion.h"
#include "toolkit/ECSGame/SaveFront.h"
#include "toolkit/core/BuildInfo.h"
#include "toolkit/core/BuildMode.h"
#include "toolkit/core/GameTime.h"
#include "toolkit/core/KRTGameRoot.h"
#include "toolkit/Services/AndroidVibration.h"
#include "platform/tween/TweenManager.h"

#include <SDL2/SDL.h>
#include <boost/describe/enum_to_string.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Makes the folder (with its parents) when it is missing; false with the reason otherwise.
bool EnsureFolder(const std::string& dir, std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (fs::exists(dir, ec)) {
        reason = "it is not a folder";
        return false;
    }
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        reason = ec ? ec.message() : "it could not be made";
        return false;
    }
    return true;
}

KestruneTools::BuildModeType ToBuildModeType(Sewing::BuildMode mode) {
    switch (mode) {
        case Sewing::BuildMode::Develop: return KestruneTools::BuildModeType::Develop;
        case Sewing::BuildMode::Test: return KestruneTools::BuildModeType::Test;
        case Sewing::BuildMode::Release: break;
    }
    return KestruneTools::BuildModeType::Release;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Sewing::LaunchOptions options;
    std::string error;
    if (!Sewing::LaunchOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "sewing: %s\n%s", error.c_str(), Sewing::LaunchOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(Sewing::LaunchOptions::Help(), stdout);
        return 0;
    }
    if (options.level > 0 && options.level > Sewing::SewingLevelLoader::LevelCount()) {
        const int count = Sewing::SewingLevelLoader::LevelCount();
        std::fprintf(stderr, "sewing: there is no level %d: the game has %d levels (1-%d)\n", options.level, count,
                     count);
        return 2;
    }
    if (!options.dataDir.empty()) {
        std::string reason;
        if (!EnsureFolder(options.dataDir, reason)) {
            std::fprintf(stderr, "sewing: cannot use \"%s\" as the data folder: %s\n", options.dataDir.c_str(),
                         reason.c_str());
            return 2;
        }
    }

    // The console shows what the player needs; the whole log goes to the data folder.
    engine::Log::SetEcho(options.verbose ? engine::LogEcho::All : engine::LogEcho::PlayerErrors);
    if (!options.dataDir.empty()) engine::Application::SetDataPath(options.dataDir);
    engine::LogFile logFile;
    {
        std::string reason;
        const auto logPath = std::filesystem::path(engine::Application::persistentDataPath()) / "sewing.log";
        if (!logFile.Open(logPath, reason))
            std::fprintf(stderr, "sewing: no log file %s: %s\n", logPath.c_str(), reason.c_str());
    }

    // The build string shows the data version of the shipped content.
    KestruneTools::BuildInfo::SetDataVersionSource(&KestruneTools::ECSGame::DataVersion::versionInd);
    if (options.seed) engine::Random::Seed(*options.seed);
    // The flag overrides the mode the content ships with.
    if (options.buildMode) KestruneTools::BuildModeSettings::SetMode(ToBuildModeType(*options.buildMode));
    engine::Log::Info("build mode {0}", boost::describe::enum_to_string(KestruneTools::BuildMode::type(), "?"));
    // Developer keyboard shortcuts only in the Develop build mode.
    engine::Shortcuts::SetLive(KestruneTools::BuildMode::develop());

    render::RenderTargetOptions targetOptions;
    targetOptions.headless = options.headless;
    if (!targetOptions.headless && !HasDisplay()) {
        std::puts("no display found: running headless");
        targetOptions.headless = true;
    }
    auto target = render::RenderTarget::Create(targetOptions);
    if (!target && !targetOptions.headless) {
        std::puts(render::RenderTarget::lastFailure() == render::RenderTarget::Failure::NoDisplay
                      ? "no display found: running headless"
                      : "no window could be opened: running headless");
        targetOptions.headless = true;
        target = render::RenderTarget::Create(targetOptions);
    }
    if (!target) {
        std::fprintf(stderr, "sewing: no render target could be created\n");
        return 1;
    }
    std::fflush(stdout);
    // A run that names no level (nor the interface demo) starts in the boot scene, which waits
    // for the publisher SDK before the main scene; the others go straight to the main scene.
    const bool startInBoot = options.level == 0 && !options.uiDemo;
    // Nobody can play a headless run: without a level or a frame count it would run for
    // ever, so the scripted player plays instead and the run ends with its result.
    if (targetOptions.headless && options.frames == 0 && options.level == 0) {
        if (options.uiDemo) options.frames = 60;  // long enough for the layout and a picture
        else options.autoplay = true;
    }
    // Without --level the game plays the saved progress's current level; a headless run stops
    // after one level unless --levels says more.
    if (options.level == 0 && options.levels == 0 && targetOptions.headless) options.levels = 1;
    target->SetKeepLastFrame(!options.screenshot.empty());

    // The audio device outlives the scene: its objects give back what they hold as they go.
    // Headless runs play into SDL's dummy driver unless SDL_AUDIODRIVER names another.
    services::SdlAudio audio;
    {
        services::SdlAudioOptions audioOptions;
        if (targetOptions.headless && !std::getenv("SDL_AUDIODRIVER")) audioOptions.driver = "dummy";
        std::string reason;
        if (audio.Open(audioOptions, reason)) {
            services::Audio::Install(&audio);
        } else {
            engine::Log::Info("no audio device ({0}): the game plays without sound", reason);
        }
    }

    int code = 0;
    {
        engine::Engine engine;
        if (options.fixedDt > 0.0f) engine::Time::SetFixedFrameDelta(options.fixedDt);
        render::RenderSystem renderSystem(engine, *target);
        KestruneTools::KRTGameRoot::InstallStartHook();
        // The vibrator bridge learns the device before the first scene.
        KestruneTools::AndroidVibration::Initialize();
        tween::TweenManager::Instance().AttachTo(engine);
        // The publisher SDK of the desktop: the settings asset with the --sdk-* overrides.
        services::SimulatedSdkSettings sdkSettings = services::SimulatedSdkSettings::Load();
        options.ApplySdkOverrides(sdkSettings);
        // In a window a person sees the ads and the banner on an overlay; headless runs complete
        // them unseen.
        services::SimulatedAdOverlay adOverlay(sdkSettings.adSeconds);
        services::SimulatedPublisherSdk sdk(sdkSettings);
        sdk.AttachTo(engine);
        if (!targetOptions.headless) sdk.SetAdPresenter(&adOverlay);
        // An ad on screen pauses the game clock and puts back whatever pause was there.
        sdk.SetPauseHandler([wasPaused = false](bool paused) mutable {
            if (paused) {
                wasPaused = KestruneTools::GameTime::paused();
                KestruneTools::GameTime::SetPause(true);
            } else {
                KestruneTools::GameTime::SetPause(wasPaused);
            }
        });
        services::PublisherSdk::Scope sdkScope(sdk);
        Sewing::RegisterDemoScenes(options);
        // The connection checker's probes: non-blocking TCP connects to the settings' hosts.
        services::TcpPinger pinger;
        services::Pinger::Scope pingerScope(pinger);
        engine::SceneManager::LoadScene(startInBoot ? 0 : 1);
        engine.Run(options.frames > 0 ? options.frames : -1);
        if (options.sdkLog) {
            std::fputs("publisher SDK calls:\n", stdout);
            std::fputs(sdk.callLog().Print().c_str(), stdout);
            std::fflush(stdout);
        }
        if (!options.screenshot.empty() && !target->WriteScreenshot(options.screenshot)) code = 1;
        if (code == 0) code = Sewing::LevelExitCode();
        Sewing::ReportUnfinishedLevel();
    }
    // The scripted game player's last line is what the save file on disk holds now, as the
    // next start of the game would find it.
    if (options.autoplayGame > 0) {
        std::string reason;
        const auto progress = Brodix::Autoplay::SavedProgress::Read(KestruneTools::ECSGame::SaveFront::path(), reason);
        if (progress) {
            std::printf("saved: level index %lld, %lld coins, %lld hints\n", static_cast<long long>(progress->levelIndex),
                        static_cast<long long>(progress->coins), static_cast<long long>(progress->hints));
        } else {
            std::fprintf(stderr, "sewing: %s\n", reason.c_str());
            code = 1;
        }
        std::fflush(stdout);
    }
    services::Audio::Install(nullptr);
    audio.Close();
    target.reset();
    SDL_Quit();
    return code;
}
