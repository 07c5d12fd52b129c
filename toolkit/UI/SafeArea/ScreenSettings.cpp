/*
 * Works out how far the safe area lies from each screen edge and which way the screen is turned.
 * margins() starts from the editor's record or the reported safe area and lets the device table
 * have the last word on the top margin. Orientation comes from a replaceable function held for the
 * whole process, with the screen's shape as the fallback.
 */
#include "toolkit/UI/SafeArea/ScreenSettings.h"

#include "platform/engine/Scene/Application.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <climits>

namespace KestruneTools::UI {
namespace {

// A function-local static is built on first use, so a provider can be set even during static
// initialisation. An empty function means no provider.
std::function<ScreenOrientation()>& OrientationProvider() {
    static std::function<ScreenOrientation()> provider;
    return provider;
}

// A rounded pixel count; a margin that is not a number (or far outside any screen) is 0.
int Pixels(double v) {
    const int r = Utils::RoundToInt(v);
    return r == INT_MIN ? 0 : r;
}

}  // namespace

const std::map<std::string, int>& ScreenSettings::hardcodedNotchSize() {
    static const std::map<std::string, int> table = {
        {"HUAWEI EML-L29", 100}, {"iPhone10,3", 90}, {"iPhone10,6", 90}, {"iPhone11,8", 90}, {"iPhone11,2", 90},
        {"iPhone11,6", 90},      {"iPhone12,1", 90}, {"iPhone12,5", 90}, {"iPhone12,3", 90}, {"iPhone12,8", 90},
    };
    return table;
}

ScreenMargins ScreenSettings::margins() {
    ScreenMargins m;
    if (engine::Application::isEditor()) {
        m = instance().marginsInEditor;
    } else {
        const engine::ScreenInfo screen = engine::Application::screen();
        const engine::ScreenRect& safe = screen.safeArea;
        m.bottomMargin = Pixels(safe.y);
        m.leftMargin = Pixels(safe.x);
        // The upper edge of the safe area is y + height: on a screen 2400 high, y 100 and height
        // 2200 leave 100 at the top.
        m.topMargin = Pixels(static_cast<double>(screen.height) - (static_cast<double>(safe.y) + safe.height));
        m.rightMargin = Pixels(static_cast<double>(screen.width) - (static_cast<double>(safe.x) + safe.width));
    }
    // Runs after both branches, so a listed model overrides the editor's margins as well.
    ApplyHardcodedMargins(m);
    return m;
}

void ScreenSettings::ApplyHardcodedMargins(ScreenMargins& margins) {
    const auto& table = hardcodedNotchSize();
    // The whole model string must match a key exactly; there is no prefix matching.
    const auto it = table.find(engine::Application::deviceModel());
    if (it != table.end()) margins.topMargin = it->second;
}

ScreenOrientation ScreenSettings::orientation() {
    if (const auto& provider = OrientationProvider()) return provider();
    const engine::ScreenInfo screen = engine::Application::screen();
    // Equal sides count as landscape left. The shape cannot tell which way up the screen is, so
    // the other orientations come only from a provider.
    return screen.width < screen.height ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void ScreenSettings::SetOrientationProvider(std::function<ScreenOrientation()> provider) {
    OrientationProvider() = std::move(provider);
}

}  // namespace KestruneTools::UI
