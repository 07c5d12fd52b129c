// The store link for rating: on the desktop the store's web page of the app (not a phone-only
// deep link), through the rating button too; and the emulated rating prompt from its template.
#include "toolkit/Services/RateApp/RateApp.h"
#include "toolkit/Services/RateApp/RateAppButton.h"
#include "toolkit/Services/RateApp/RateAppNativeWindow.h"
#include "toolkit/Services/RateApp/RegisterRateAppComponents.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/ui/Widgets/Button.h"
#include "tests/ui/UiFixture.h"

namespace {

// Opens the store page directly and through the rating button, then opens and closes the emulated
// prompt. No browser is needed: the tests read the list of opened addresses that Application
// keeps, along with the log. The fixture registers the rating components after the base setup and
// before a test opens the prompt from its template.
class RateAppTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        KestruneTools::RegisterRateAppComponents(registry);
    }
    reflect::Registry registry;
};

TEST_F(RateAppTest, OpensTheStoresWebPageOfTheApp) {
    engine::LogCapture log;
    KestruneTools::RateApp::Open();
    EXPECT_EQ(engine::Application::openedUrls(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.kestrunelab.brodix"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "open URL: https://play.google.com/store/apps/details?id="));

    // The identifier is read when the link is opened, so a change after the first call shows up in
    // the second address.
    engine::Application::SetIdentifier("com.example.other");
    KestruneTools::RateApp::Open();
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://play.google.com/store/apps/details?id=com.example.other");
    // The identifier is static and would otherwise carry over into later tests.
    engine::Application::SetIdentifier(engine::Application::kDefaultIdentifier);
}

TEST_F(RateAppTest, ButtonOpensTheStoreThenRaisesItsEvent) {
    engine::SceneObject& o = engine::SceneObject::Create("Rate");
    // The object stays inactive until rate.button is assigned, because the component binds to its
    // button once it becomes active.
    o.SetActive(false);
    auto& button = o.AddComponent<ui::Button>();
    auto& rate = o.AddComponent<KestruneTools::RateAppButton>();
    rate.button = &button;
    std::size_t urlsWhenRaised = 0;
    // Notes how many pages were open at the moment of the event. 1 means the store came first; 0
    // would mean the event came first or was never raised.
    rate.onPressed.Add([&urlsWhenRaised] { urlsWhenRaised = engine::Application::openedUrls().size(); });
    o.SetActive(true);
    button.onClick.Invoke();
    EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(urlsWhenRaised, 1u) << "the store page first, then the event";

    // Without a button nothing is bound, and nothing fails.
    engine::SceneObject& bare = engine::SceneObject::Create("Bare");
    bare.AddComponent<KestruneTools::RateAppButton>();
    EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
}

TEST_F(RateAppTest, EmulatedPromptComesFromItsTemplateAndClosesByItsButton) {
    auto* window = KestruneTools::UI::RateAppNativeWindow::Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->close);
    Steps(1);
    window->close->Press();
    Steps(1);
    // The window object itself must be gone a frame after the press.
    EXPECT_TRUE(engine::FindObjectsOfType<KestruneTools::UI::RateAppNativeWindow>(true).empty());
}

}  // namespace
