// The fuller rating flow's settings and its two windows, opened from their shipped templates
// through the toolkit's window system: their fields are bound, showing one hides the other, and
// the close cross closes it.
#include "toolkit/ECSGame/RateAppAdvanced/RateAppAdvancedSettings.h"
#include "toolkit/ECSGame/RateAppAdvanced/RegisterRateAppAdvancedComponents.h"

#include "tests/support/WindowsFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Windows.h"

namespace {

using namespace KestruneTools::ECSGame;

// Reads the defaults of the rating settings, then shows the two windows from those settings'
// templates and checks their bound fields. The component types are registered before the window
// manager is created, and a frame passes before a test shows a window. A step also follows the
// showing and closing calls, since the tests read shown() only after it.
class RateAppWindows : public windowstest::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        RegisterRateAppAdvancedComponents(registry);
        CreateManager();
        Steps(1);
    }
};

TEST_F(RateAppWindows, SettingsDefaults) {
    const RateAppAdvancedSettings s;
    EXPECT_FLOAT_EQ(s.startDelay, 300);
    EXPECT_FLOAT_EQ(s.nextDelay, 86400);
    EXPECT_EQ(s.attempts, 3);
    EXPECT_EQ(s.doYouLikeWindow.title(), "do you like our game");
    EXPECT_EQ(s.doYouLikeWindow.defaultPath(), "toolkit/ECSGame/RateAppAdvanced/Windows/DoYouLikeOurGameWindow.json");
    EXPECT_EQ(s.messageToDevelopersWindow.title(), "message to devs");
    EXPECT_EQ(s.messageToDevelopersWindow.defaultPath(),
              "toolkit/ECSGame/RateAppAdvanced/Windows/MessageToDevelopersWindow.json");
}

TEST_F(RateAppWindows, OpenFromTheirTemplatesAndCloseByTheCross) {
    // Captured before the first template is loaded, so the check for no errors at the end covers
    // loading, showing and closing both windows.
    engine::LogCapture log;
    const RateAppAdvancedSettings& s = RateAppAdvancedSettings::instance();
    auto* like = KestruneTools::UI::Window::Show<DoYouLikeOurGameWindow>(s.doYouLikeWindow.Load());
    ASSERT_NE(like, nullptr);
    Steps(1);
    EXPECT_TRUE(like->shown());
    // The sizes are asserted, not merely expected, because the loop below indexes both lists from
    // 0 to 4.
    ASSERT_EQ(like->starButtons.size(), 5u);
    ASSERT_EQ(like->starChecked.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(like->starButtons[i]) << i;
        EXPECT_TRUE(like->starChecked[i]) << i;
    }
    EXPECT_TRUE(like->starsSelected);
    EXPECT_TRUE(like->okButton);

    auto* message = KestruneTools::UI::Window::Show<MessageToDevelopersWindow>(s.messageToDevelopersWindow.Load());
    ASSERT_NE(message, nullptr);
    Steps(1);
    EXPECT_TRUE(message->shown());
    // The first window is read through its old pointer, so closing has to hide it and keep the
    // object alive.
    EXPECT_FALSE(like->shown()) << "showing one closes the other";
    EXPECT_TRUE(message->message);
    EXPECT_TRUE(message->isSending);

    // The cross is found by its path in the template, so renaming Panel or CloseButton there has
    // to be matched here.
    message->transform().Find("Panel/CloseButton")->gameObject().GetComponent<ui::Button>()->Press();
    Steps(1);
    EXPECT_FALSE(message->shown());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
