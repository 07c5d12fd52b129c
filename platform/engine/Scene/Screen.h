#pragma once
// The screen's resolution and vertical sync as the game asks for them. Requests are recorded
// here (so a headless run and a test can see them) and handed to a backend: the render module
// installs one while a real window exists, which applies them through SDL; without one they
// only take effect in what this class reports.
//   engine::Screen::SetResolution(720, 1280, true, 60);
//   engine::Screen::currentResolution();  // 720 x 1280 @ 60Hz
//
// Bad requests (a size of 0 or less, a vertical sync count outside 0..4) are logged as errors
// and leave the state as it was.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz

    // "1080 x 1920 @ 60Hz".
    std::string ToString() const;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Screen {
public:
    static constexpr int kDefaultRefreshRate = 60;
    static constexpr int kMaxVSyncCount = 4;

    // What applies requests to a real window; every member may be empty.
    struct Backend {
        std::function<void(const Resolution&, bool fullScreen)> setResolution;
        std::function<void(int count)> setVSyncCount;
        std::function<std::vector<Resolution>()> fullScreenModes;  // the display's modes
        std::function<int()> refreshRate;                          // of the window's display
    };
    static void SetBackend(Backend backend);
    static void ClearBackend();
    static bool hasBackend();

    // The last resolution asked for, else the screen's size (Application::screen) at the
    // display's refresh rate (60 Hz without a window).
    static Resolution currentResolution();
    static bool fullScreen();
    // The display's full-screen modes; without a window only the current resolution.
    static std::vector<Resolution> resolutions();
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate);
    // The last accepted resolution request, if any.
    static std::optional<Resolution> requestedResolution();

    // Frames shown per display refresh, 0 = no vertical sync (the default).
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // Forgets the requests (tests; the executable never calls it).
    static void ResetRequests();
};

}  // namespace engine
