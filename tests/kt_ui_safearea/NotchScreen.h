#pragma once
// Fixture of the safe-area tests: the UI test engine on a simulated phone screen with a notch
// (1125 x 2436 by default, the safe area's top edge at 2325: a 111-pixel notch), a device model
// and a screen orientation of the test's choosing, all put back afterwards.
#include "tests/ui/UiFixture.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/UI/SafeArea/ScreenSettings.h"
#include "toolkit/core/Scene/ScreenOrientation.h"

#include <cmath>
#include <optional>
#include <string>

namespace safeareatest {

struct Screen {
    int width = 1125;
    int height = 2436;
    engine::ScreenRect safe{0, 34, 1125, 2291};  // top edge at 2325
};

class NotchTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetPhone(Screen{});
    }
    void TearDown() override {
        engine::Application::SetDeviceModelProvider(nullptr);
        KestruneTools::UI::ScreenSettings::SetOrientationProvider(nullptr);
        UiTest::TearDown();
    }
    void SetPhone(const Screen& s) {
        engine::Application::SetScreenProvider([s] {
            engine::ScreenInfo info;
            info.width = s.width;
            info.height = s.height;
            info.safeArea = s.safe;
            return info;
        });
    }
    // A fresh engine (no objects) for the next case of a table, on the same screen settings.
    void SetUpEngineAgain() {
        eng.reset();
        eng = std::make_unique<engine::Engine>();
    }
    static void SetModel(const std::string& model) {
        engine::Application::SetDeviceModelProvider([model] { return model; });
    }
    static void SetOrientation(std::optional<KestruneTools::ScreenOrientation> o) {
        if (o) KestruneTools::UI::ScreenSettings::SetOrientationProvider([v = *o] { return v; });
        else KestruneTools::UI::ScreenSettings::SetOrientationProvider(nullptr);
    }
};

}  // namespace safeareatest
