#pragma once
// The running application: data folder, frame rate, focus, quit, clipboard, URLs, screen and
// device. The desktop is neither Android nor the editor.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom-left
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenInfo {
    int width = 540;
    int height = 960;
    ScreenRect safeArea{0, 0, 540, 960};
    float dpi = 160;
};

class Application {
public:
    // SDL_GetPrefPath("Kestrune", "Sewing") without its trailing slash, unless SetDataPath (the
    // executable's --data-dir) chose another folder.
    static const std::string& persistentDataPath();
    static void SetDataPath(std::string path);

    // Frames per second the run loop aims for; 0 or less: as fast as possible. Default 60.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Focus: losing it delivers OnApplicationPause(true) to every component, regaining it
    // OnApplicationPause(false). SDL focus events come here; tests call SetFocused.
    static bool isFocused();
    static void SetFocused(bool focused);

    // Ends the run loop after the current frame; OnApplicationQuit reaches every component
    // once, at that frame's end.
    static void Quit();
    static bool quitRequested();

    // SDL's clipboard when a real video driver runs; an in-memory one otherwise.
    static std::string clipboard();
    static void SetClipboard(const std::string& text);

    // Opens the address with the system browser when a real video driver runs; always logged
    // and recorded (openedUrls) so headless runs and tests can see it.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();

    // Screen size and safe area from a provider; the render module or a test sets it. Default:
    // 540 x 960 with the whole screen safe.
    static void SetScreenProvider(std::function<ScreenInfo()> provider);
    static ScreenInfo screen();
    static int screenWidth() { return screen().width; }
    static int screenHeight() { return screen().height; }
    static ScreenRect safeArea() { return screen().safeArea; }

    // Device model from a provider; "Unknown" by default.
    static void SetDeviceModelProvider(std::function<std::string()> provider);
    static std::string deviceModel();

    // The app's identifier (its package id on a phone), e.g. for store pages and product ids.
    static constexpr const char* kDefaultIdentifier = "com.kestrunelab.brodix";
    static const std::string& identifier();
    static void SetIdentifier(std::string id);

    // Whether the device reports some way to reach the internet (not whether a server
    // answers); from a provider, true by default.
    static void SetInternetReachabilityProvider(std::function<bool()> provider);
    static bool internetReachable();

    static std::string platform() { return "desktop"; }
    static bool isEditor() { return false; }
    static bool isAndroid() { return false; }
    static bool isMobilePlatform() { return false; }

private:
    friend class Engine;
    static void Reset();
};

}  // namespace engine
