#pragma once
// The notch height of the running device: the top margin of the screen's safe area in screen
// pixels, replaced by a fixed value on the device models of hardcodedNotchSize. Nothing is
// cached: every read asks engine::Application for the screen, the safe area and the device
// model, so a rotated or resized screen is seen at once.
//   float inset = ScreenSettings::notchHeight() * canvasHeight / screenHeight;
//
// The screen orientation is part of the same picture: a phone reports it, the desktop has
// none, so it comes from a provider (tests, a phone port) and otherwise from the screen's
// shape: portrait when it is taller than wide, landscape left otherwise.
//
// The settings record (content/settings/ScreenSettings.json; defaults when missing) holds only
// the margins an editor run would use; the desktop is not the editor, so they are not read.
#include "toolkit/UI/SafeArea/ScreenMargins.h"
#include "toolkit/core/Scene/ScreenOrientation.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <functional>
#include <map>
#include <string>

namespace KestruneTools::UI {

class ScreenSettings : public SettingsScriptable<ScreenSettings> {
public:
    ScreenMargins marginsInEditor;

    // Device model -> top margin in pixels that replaces the reported one.
    static const std::map<std::string, int>& hardcodedNotchSize();

    // From the safe area (pixels, origin bottom left): bottom = its min y, left = its min x,
    // top = screen height - its max y, right = screen width - its max x, each rounded half to
    // even; then ApplyHardcodedMargins. A margin that is not a number (a broken safe area)
    // reads 0.
    static ScreenMargins margins();
    static int notchHeight() { return margins().topMargin; }
    // topMargin = the table's value when the device model is one of its keys; the rest stays.
    static void ApplyHardcodedMargins(ScreenMargins& margins);

    static ScreenOrientation orientation();
    // Null goes back to the screen's shape.
    static void SetOrientationProvider(std::function<ScreenOrientation()> provider);

    BOOST_DESCRIBE_CLASS(ScreenSettings, (), (marginsInEditor), (), ())
};

}  // namespace KestruneTools::UI
