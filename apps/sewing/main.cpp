// The game executable: a window where a display exists, headless otherwise.
#include "DemoScenes.h"
#include "LaunchOptions.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shortcuts.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "toolkit/ECSGame/DataVersion.h"
#include "toolkit/core/BuildInfo.h"
#include "toolkit/core/BuildMode.h"
#include "toolkit/core/KRTGameRoot.h"
#include "platform/tween/TweenManager.h"

#include <SDL2/SDL.h>
#include <boost/describe/enum_to_string.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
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
        std::fputs(Sewing::LaunchOptions::Usage(), stdout);
        return 0;
    }

    // The build string shows the data version of the shipped content.
    KestruneTools::BuildInfo::SetDataVersionSource(&KestruneTools::ECSGame::DataVersion::versionInd);
    if (options.seed) engine::Random::Seed(*options.seed);
    if (!options.dataDir.empty()) engine::Application::SetDataPath(options.dataDir);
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
        std::puts("no window could be opened: running headless");
        targetOptions.headless = true;
        target = render::RenderTarget::Create(targetOptions);
    }
    if (!target) {
        std::fprintf(stderr, "sewing: no render target could be created\n");
        return 1;
    }
    target->SetKeepLastFrame(!options.screenshot.empty());

    int code = 0;
    {
        engine::Engine engine;
        if (options.fixedDt > 0.0f) engine::Time::SetFixedFrameDelta(options.fixedDt);
        render::RenderSystem renderSystem(engine, *target);
        KestruneTools::KRTGameRoot::InstallStartHook();
        tween::TweenManager::Instance().AttachTo(engine);
        Sewing::RegisterDemoScenes(options);
        engine::SceneManager::LoadScene(0);
        engine.Run(options.frames > 0 ? options.frames : -1);
        if (!options.screenshot.empty() && !target->WriteScreenshot(options.screenshot)) code = 1;
        if (code == 0) code = Sewing::LevelExitCode();
    }
    target.reset();
    SDL_Quit();
    return code;
}
