/*
 * Keeps the requested resolution, full-screen flag and vertical sync count in one shared state and
 * passes accepted requests to the backend, if it has a function for them. Queries prefer a
 * recorded request and otherwise ask the application and the backend. Bad values are refused
 * before the state or the backend is touched.
 */
#include "platform/engine/Scene/Screen.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"

#include <fmt/format.h>

namespace engine {
namespace {

struct State {
    Screen::Backend backend;
    // Kept apart from the functions because a backend whose members are all empty still counts as
    // installed.
    bool hasBackend = false;
    std::optional<Resolution> requested;
    bool fullScreen = false;
    int vSyncCount = 0;
};
// Never destroyed, as every engine state.
State& S() {
    static State* s = new State;
    return *s;
}

}  // namespace

std::string Resolution::ToString() const { return fmt::format("{0} x {1} @ {2}Hz", width, height, refreshRate); }

// Requests recorded earlier are not replayed to the new backend.
void Screen::SetBackend(Backend backend) {
    S().backend = std::move(backend);
    S().hasBackend = true;
}

void Screen::ClearBackend() {
    S().backend = Backend{};
    S().hasBackend = false;
}

bool Screen::hasBackend() { return S().hasBackend; }

Resolution Screen::currentResolution() {
    const State& s = S();
    if (s.requested) return *s.requested;
    const ScreenInfo info = Application::screen();
    const int hz = s.backend.refreshRate ? s.backend.refreshRate() : kDefaultRefreshRate;
    // A rate of 0 or less from the backend is replaced by the default of 60.
    return {info.width, info.height, hz > 0 ? hz : kDefaultRefreshRate};
}

bool Screen::fullScreen() { return S().fullScreen; }

std::vector<Resolution> Screen::resolutions() {
    if (S().backend.fullScreenModes) {
        std::vector<Resolution> modes = S().backend.fullScreenModes();
        // An empty mode list falls through to the current resolution, so callers get at least one
        // entry.
        if (!modes.empty()) return modes;
    }
    return {currentResolution()};
}

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    if (width <= 0 || height <= 0) {
        Log::Error("screen resolution {0}x{1} refused: the size must be above 0", width, height);
        return;
    }
    State& s = S();
    const Resolution r{width, height, refreshRate > 0 ? refreshRate : kDefaultRefreshRate};
    // Recorded before the backend is called, so a query made from inside it already sees the new
    // request.
    s.requested = r;
    s.fullScreen = fullScreen;
    if (s.backend.setResolution) s.backend.setResolution(r, fullScreen);
}

std::optional<Resolution> Screen::requestedResolution() { return S().requested; }

int Screen::vSyncCount() { return S().vSyncCount; }

void Screen::SetVSyncCount(int count) {
    if (count < 0 || count > kMaxVSyncCount) {
        Log::Error("vertical sync count {0} refused: it must lie within 0..{1}", count, kMaxVSyncCount);
        return;
    }
    State& s = S();
    s.vSyncCount = count;
    if (s.backend.setVSyncCount) s.backend.setVSyncCount(count);
}

// The backend stays installed and is not told.
void Screen::ResetRequests() {
    State& s = S();
    s.requested.reset();
    s.fullScreen = false;
    s.vSyncCount = 0;
}

}  // namespace engine
