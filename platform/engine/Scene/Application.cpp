/*
 * Keeps the process-wide application state in one State object, made on first use and shared by
 * the static methods. Clipboard calls go to SDL when a real video driver runs and to a string in
 * that state otherwise. Screen, device model and reachability are asked of installed callbacks on
 * each call, with fixed answers when none is set. The state has no lock.
 */
#include "platform/engine/Scene/Application.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Lifecycle.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <optional>
#include <utility>

namespace engine {
namespace {

// An empty dataPath means that no folder has been chosen or looked up yet.
struct State {
    std::optional<std::string> dataPath;
    int targetFrameRate = 60;
    bool focused = true;
    bool quit = false;
    std::string clipboard;
    std::vector<std::string> urls;
    std::function<ScreenInfo()> screen;
    std::function<std::string()> deviceModel;
    std::string identifier = Application::kDefaultIdentifier;
    std::function<bool()> reachable;
};
// Never destroyed (like every engine state): objects torn down during exit may still reach it,
// whatever order the other statics go in.
State& S() {
    static State* s = new State;
    return *s;
}

// SDL's clipboard and URL opener need a real display.
bool RealVideo() {
    // "dummy" and "offscreen" are SDL's drivers that run without a display.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

// The folder is looked up once and then kept, so SDL is not asked when SetDataPath came first. The
// returned reference is to the stored string: a later SetDataPath changes what it reads.
const std::string& Application::persistentDataPath() {
    State& s = S();
    if (!s.dataPath) {
        if (char* p = SDL_GetPrefPath("Kestrune", "Sewing")) {
            std::string path = p;
            // SDL allocated the text, so it is copied first and then given back with SDL_free.
            SDL_free(p);
            while (path.size() > 1 && path.back() == '/') path.pop_back();
            s.dataPath = path;
        } else {
            Log::Error("no user data folder ({0}); using ./data", SDL_GetError());
            s.dataPath = std::string("data");
        }
    }
    return *s.dataPath;
}

// Trailing slashes go, but a lone "/" stays: "/tmp/a//" becomes "/tmp/a".
void Application::SetDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    S().dataPath = std::move(path);
}

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

bool Application::isFocused() { return S().focused; }

void Application::SetFocused(bool focused) {
    // A repeated report of the same focus delivers nothing, so pauses and resumes alternate.
    if (S().focused == focused) return;
    // Stored before the delivery, so a callback that asks isFocused gets the new value.
    S().focused = focused;
    Lifecycle::DeliverPause(!focused);
}

void Application::Quit() { S().quit = true; }
bool Application::quitRequested() { return S().quit; }

std::string Application::clipboard() {
    if (RealVideo()) {
        if (char* text = SDL_GetClipboardText()) {
            std::string out = text;
            SDL_free(text);
            return out;
        }
        return {};
    }
    return S().clipboard;
}

void Application::SetClipboard(const std::string& text) {
    if (RealVideo()) {
        if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("clipboard: {0}", SDL_GetError());
        return;
    }
    S().clipboard = text;
}

void Application::OpenURL(const std::string& url) {
    // Recorded before the browser is tried, so a failed opening is listed too.
    S().urls.push_back(url);
    Log::Info("open URL: {0}", url);
    if (RealVideo() && SDL_OpenURL(url.c_str()) != 0) Log::Error("could not open URL: {0}", SDL_GetError());
}

const std::vector<std::string>& Application::openedUrls() { return S().urls; }

void Application::SetScreenProvider(std::function<ScreenInfo()> provider) { S().screen = std::move(provider); }

ScreenInfo Application::screen() {
    // The provider runs on every call, so screenWidth() and screenHeight() each ask it anew.
    if (S().screen) return S().screen();
    return ScreenInfo{};
}

void Application::SetDeviceModelProvider(std::function<std::string()> provider) {
    S().deviceModel = std::move(provider);
}

std::string Application::deviceModel() { return S().deviceModel ? S().deviceModel() : std::string("Unknown"); }

const std::string& Application::identifier() { return S().identifier; }
void Application::SetIdentifier(std::string id) { S().identifier = std::move(id); }

void Application::SetInternetReachabilityProvider(std::function<bool()> provider) {
    S().reachable = std::move(provider);
}
bool Application::internetReachable() { return S().reachable ? S().reachable() : true; }

void Application::Reset() {
    // The data folder, frame rate and providers are the executable's choices; a new world
    // keeps them and starts focused, not quitting, with no URLs recorded.
    State& s = S();
    // Set directly and not through SetFocused, so a reset sends no pause callback.
    s.focused = true;
    s.quit = false;
    s.urls.clear();
    s.clipboard.clear();
}


}  // namespace engine
