// The consent window's links open the settings' iOS addresses through the URL opener; an unset
// address is logged and opens nothing.
#include "tests/support/WindowsFixture.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/GDPR/GDPRSettings.h"
#include "toolkit/GDPR/GDPRView.h"
#include "toolkit/GDPR/GDPRWindow.h"
#include "toolkit/GDPR/RegisterGDPRComponents.h"

#include <gtest/gtest.h>

using namespace KestruneTools::UI;

namespace {

// Shows the consent window from the template named in the GDPR settings and presses its buttons by
// their path in the hierarchy. The settings are one shared instance that the window's handlers
// read at press time, so a test can set addresses after the window is open. TearDown loads them
// afresh, so changed addresses do not reach the next test.
class GDPRViewTest : public windowstest::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        RegisterGDPRComponents(registry);
        CreateManager();
        window = Window::Show<GDPRWindow>(GDPRSettings::instance().window.Load());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so window is not null
        // there.
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        GDPRSettings::instance() = GDPRSettings::LoadFromResources().operator*();
        WindowsTest::TearDown();
    }
    ui::Button& Button(const char* path) { return *window->transform().Find(path)->gameObject().GetComponent<ui::Button>(); }
    GDPRWindow* window = nullptr;
};

TEST_F(GDPRViewTest, LinksOpenTheIOSAddresses) {
    GDPRSettings& s = GDPRSettings::instance();
    s.iOSTermsOfUseURL = "https://example.org/terms";
    s.iOSPrivacyPolicyURL = "https://example.org/privacy";
    // The Android address differs from the iOS one, so opening the wrong platform's link would
    // show in the list.
    s.androidTermsOfUseURL = "https://example.org/android-terms";
    // The list of opened addresses may hold earlier entries, so checks count from its present
    // size.
    const std::size_t before = engine::Application::openedUrls().size();
    Button("Panel/TermsButton").Press();
    Button("Panel/PrivacyButton").Press();
    const auto& opened = engine::Application::openedUrls();
    ASSERT_EQ(opened.size(), before + 2);
    EXPECT_EQ(opened[before], "https://example.org/terms");
    EXPECT_EQ(opened[before + 1], "https://example.org/privacy");

    Button("Panel/AcceptButton").Press();
    EXPECT_FALSE(window->shown());
}

TEST_F(GDPRViewTest, AnUnsetAddressOpensNothing) {
    // No address is set here: the case relies on the loaded settings having no privacy policy
    // address.
    const std::size_t before = engine::Application::openedUrls().size();
    engine::LogCapture log;
    Button("Panel/PrivacyButton").Press();
    EXPECT_EQ(engine::Application::openedUrls().size(), before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "privacy policy address is not set"));
}

}  // namespace
