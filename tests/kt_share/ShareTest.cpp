// Sharing: the store page addresses, the requests the share sheet receives and how its results
// read, the desktop sheet (clipboard and log), the share button with and without the store
// link, and the emulated share sheet answering by its buttons.
#include "toolkit/Services/Share/RegisterShareComponents.h"
#include "toolkit/Services/Share/ShareButton.h"
#include "toolkit/Services/Share/ShareManager.h"
#include "toolkit/Services/Share/ShareNativeWindow.h"
#include "toolkit/Services/Share/ShareSettings.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/services/Share/ClipboardShareSheet.h"
#include "platform/services/Share/RecordingShareSheet.h"
#include "platform/ui/Widgets/Button.h"
#include "tests/ui/UiFixture.h"
#include "toolkit/core/Settings/KRTSettings.h"

#include <optional>

namespace {

using namespace KestruneTools::Share;
using services::ShareRequest;
using services::ShareResult;

// Puts a recording share sheet in place of the real one and pins the game name and app id that the
// expected links are built from.
class Sharing : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterShareComponents(registry);
        ShareManager::SetShareSheet(&sheet);
        // Both settings objects are shared by the process, so their values are kept before the
        // test's own are written.
        saved = ShareSettings::instance();
        savedAppleId = KestruneTools::KRTSettings::instance().appleAppId;
        ShareSettings::instance().gameNameIOS = "Sewing Toys - Mend 2.0";
        KestruneTools::KRTSettings::instance().appleAppId = "123";
    }
    void TearDown() override {
        // Taking the sheet away brings back the desktop one and drops the pointer to a member that
        // is about to be destroyed.
        ShareManager::SetShareSheet(nullptr);
        ShareSettings::instance() = saved;
        KestruneTools::KRTSettings::instance().appleAppId = savedAppleId;
        UiTest::TearDown();
    }
    reflect::Registry registry;
    services::RecordingShareSheet sheet;
    ShareSettings saved;
    std::string savedAppleId;
};

TEST(ShareLinks, IOSGameId) {
    struct Case {
        const char* name;
        const char* appId;
        const char* id;
    };
    // A hyphen with a space on both sides becomes one hyphen first, then the remaining spaces and
    // dots become hyphens: "My Game - Fun 2.0" turns into "My-Game-Fun-2-0", followed by "/id123".
    // In "a -b" the hyphen has a space on one side only, so two hyphens remain. An empty name or
    // id is not refused and leaves its place empty.
    const Case cases[] = {
        {"My Game - Fun 2.0", "123", "My-Game-Fun-2-0/id123"},
        {"MyGame", "9", "MyGame/id9"},
        {"A - B - C", "1", "A-B-C/id1"},
        {"a -b", "2", "a--b/id2"},
        {"v1.2.3 Beta", "", "v1-2-3-Beta/id"},
        {"", "7", "/id7"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareSettings::GetIOSGameID(c.name, c.appId), c.id) << c.name;
}

TEST_F(Sharing, StorePagesAndTheDesktopsGameLink) {
    EXPECT_EQ(ShareSettings::GetAndroidGameLink("com.kestrunelab.brodix"),
              "https://play.google.com/store/apps/details?id=com.kestrunelab.brodix");
    EXPECT_EQ(ShareSettings::GetIOSGameLink("My Game", "42"), "https://apps.apple.com/us/app/My-Game/id42");
    // The desktop is not Android: the iOS page of the settings' name and the toolkit's app id.
    EXPECT_EQ(ShareSettings::instance().gameLink(), "https://apps.apple.com/us/app/Sewing-Toys-Mend-2-0/id123");
    // The host alone is replaced; the path with country, name and id stays the same.
    ShareSettings::instance().iosStoreHost = "store.example";
    EXPECT_EQ(ShareSettings::instance().gameLink(), "https://store.example/us/app/Sewing-Toys-Mend-2-0/id123");
}

TEST_F(Sharing, RequestsAndHowResultsRead) {
    ShareManager::Share("just text");
    ShareManager::Share("with title", "Title");
    // A single title fills both the second and third field of the request, and both stay empty
    // when none is given.
    EXPECT_EQ(sheet.requests(), (std::vector<ShareRequest>{{"just text", "", ""}, {"with title", "Title", "Title"}}));

    struct Case {
        ShareResult result;
        bool shared;
    };
    // Only a definite NotShared reads as false. Unknown counts as shared, so a platform that
    // cannot tell does not report a refusal.
    for (const Case& c : {Case{ShareResult::Shared, true}, Case{ShareResult::Unknown, true}, Case{ShareResult::NotShared, false}}) {
        sheet.SetResult(c.result);
        // The optional keeps "never called" apart from "called with false". It is filled when
        // Share returns, because the recording sheet answers at once unless held.
        std::optional<bool> heard;
        ShareManager::Share("t", [&heard](bool shared) { heard = shared; });
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(*heard, c.shared) << static_cast<int>(c.result);
    }
    // A later answer reaches the callback once, then.
    sheet.SetHold(true);
    int heard = 0;
    ShareManager::Share("later", "T", [&heard](bool) { ++heard; });
    EXPECT_EQ(heard, 0);
    // The first answer uses up the callback, so the second finds nothing to call and the count
    // stays at 1.
    sheet.Respond();
    sheet.Respond();
    EXPECT_EQ(heard, 1);
}

TEST_F(Sharing, TheDesktopSheetPutsTheTextOnTheClipboardAndTheLog) {
    // With no sheet set, ShareManager uses the desktop's clipboard sheet, which is first tried
    // directly and then through the manager.
    ShareManager::SetShareSheet(nullptr);
    engine::LogCapture log;
    std::optional<bool> heard;
    // Starts as the opposite of the expected answer, so a callback that never runs is noticed.
    services::ShareResult result = services::ShareResult::NotShared;
    services::ClipboardShareSheet::Desktop().Share({"Sew with me!", "Invite", "Invite"},
                                                   [&result](services::ShareResult r, const std::string&) { result = r; });
    EXPECT_EQ(result, services::ShareResult::Shared);
    ShareManager::Share("Come and sew!", "Sewing", [&heard](bool shared) { heard = shared; });
    // The second share replaces the first one's text on the clipboard.
    EXPECT_EQ(engine::Application::clipboard(), "Come and sew!");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "shared to the clipboard (Sewing): Come and sew!"));
    EXPECT_EQ(heard, std::optional<bool>(true));
}

TEST_F(Sharing, ShareButtonSharesItsTextWithOrWithoutTheStoreLink) {
    struct Case {
        bool addGameLink;
        const char* shared;
    };
    // The link goes on a line of its own after the text; without it the text is passed on
    // unchanged.
    const Case cases[] = {{true, "Look!\nhttps://apps.apple.com/us/app/Sewing-Toys-Mend-2-0/id123"}, {false, "Look!"}};
    for (const Case& c : cases) {
        engine::SceneObject& o = engine::SceneObject::Create("Share");
        // The fields are filled in before activation, and ShareButton is given no button: it has
        // to find the one on its own object.
        o.SetActive(false);
        auto& button = o.AddComponent<ui::Button>();
        auto& share = o.AddComponent<ShareButton>();
        share.title = "Sewing";
        share.text = "Look!";
        share.addGameLink = c.addGameLink;
        o.SetActive(true);
        button.onClick.Invoke();
        ASSERT_FALSE(sheet.requests().empty());
        // Looks at the last request, because the sheet keeps those of the earlier case too.
        EXPECT_EQ(sheet.requests().back(), (ShareRequest{c.shared, "Sewing", "Sewing"}));
        engine::DestroyImmediate(&o);
    }
}

TEST_F(Sharing, EmulatedSheetAnswersByItsButtons) {
    // One round for each way to answer. The path also decides the expected value below: true for
    // OkButton, false for CancelButton.
    for (const char* path : {"Panel/OkButton", "Panel/CancelButton"}) {
        std::optional<bool> heard;
        ShareManager::ShowEmulation("Come and sew!", "Sewing", [&heard](bool shared) { heard = shared; });
        auto windows = engine::FindObjectsOfType<ShareNativeWindow>(false);
        // Exactly one window also shows that the previous round's window is gone.
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0]->title->text, "Sewing");
        EXPECT_EQ(windows[0]->text->text, "Come and sew!");
        // Frames passing must not answer by themselves; the callback waits for a button.
        Steps(2);
        EXPECT_FALSE(heard.has_value());
        windows[0]->transform().Find(path)->gameObject().GetComponent<ui::Button>()->Press();
        // Gives the window a few frames to answer and be removed before both are checked.
        Steps(4);
        ASSERT_TRUE(heard.has_value()) << path;
        EXPECT_EQ(*heard, std::string(path) == "Panel/OkButton");
        EXPECT_TRUE(engine::FindObjectsOfType<ShareNativeWindow>(true).empty());
    }
    EXPECT_TRUE(sheet.requests().empty()) << "the emulation never reaches the platform's sheet";
}

}  // namespace
