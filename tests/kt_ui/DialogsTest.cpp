// The ready dialogs built from their shipped templates: the yes/no question's answers (a
// window dismissed without an answer answers no), the message window, the emulated native
// windows, and buttons bound to methods by name, whose failures are logged, never fatal.
#include "tests/support/WindowsFixture.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Input/InputScript.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/UI/ButtonCall.h"
#include "toolkit/UI/ButtonClicks.h"
#include "toolkit/UI/MessageWindow.h"
#include "toolkit/UI/NativeWindow.h"
#include "toolkit/UI/OpenWindowButton.h"
#include "toolkit/UI/RestorePurchasesNativeWindow.h"
#include "toolkit/UI/SpendMoneyNativeWindow.h"
#include "toolkit/UI/YesNoWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace KestruneTools::UI;
using windowstest::PlainWindow;

namespace {

// A window with a method that throws, for the handler guard.
class ThrowingWindow : public Window {
public:
    // Bound below under the string "Explode", so the button reaches it by name; the text "boom" is
    // what the test then looks for in the log.
    void Explode() { throw std::runtime_error("boom"); }
};

// The fixture puts one plain window named "Other" in the scene beside the manager. It counts in
// manager->windows, so the list holds one entry before a dialog is opened and two once the message
// window has joined it. Tests also use it as the window that pushes a question aside and as the
// target of a button that opens by name.
class Dialogs : public windowstest::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        other = &AddWindow<PlainWindow>("Other");
        CreateManager();
        Steps(1);
        yesNoTemplate = engine::Resources::LoadTemplate("templates/Windows/YesNoWindow");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty template.
        ASSERT_TRUE(yesNoTemplate);
    }

    // The path is followed from the root's own transform, so "Panel/YesButton" means a child of a
    // child. The checks are EXPECT because ASSERT returns without a value and cannot be used in a
    // function that returns a reference.
    static ui::Button& ButtonAt(engine::Component& root, std::string_view path) {
        engine::Transform* t = root.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        auto* b = t ? t->gameObject().GetComponent<ui::Button>() : nullptr;
        EXPECT_NE(b, nullptr) << path;
        return *b;
    }

    PlainWindow* other = nullptr;
    engine::TemplateAsset yesNoTemplate;
};

TEST_F(Dialogs, ShippedTemplatesBuildWithoutErrors) {
    // Opened before the first template is loaded, so that messages from loading and building are
    // collected along with those from the two frames at the end.
    engine::LogCapture log;
    auto* message = Windows::Get<MessageWindow>(engine::Resources::LoadTemplate(MessageWindow::DefaultTemplate), false);
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->shown()) << "templates start hidden";
    EXPECT_TRUE(message->message);
    auto* yesNo = Windows::Get<YesNoWindow>(yesNoTemplate, false);
    ASSERT_NE(yesNo, nullptr);
    EXPECT_TRUE(yesNo->question);
    for (const char* path : {"SpendMoneyNativeWindow", "RestorePurchasesNativeWindow"}) {
        NativeWindow* w = NativeWindow::Show(path);
        ASSERT_NE(w, nullptr) << path;
        EXPECT_TRUE(w->close) << path;
        EXPECT_NE(w->GetComponent<ui::Canvas>(), nullptr) << "a native window brings its own canvas";
    }
    Steps(2);  // started and drawn once
    // Any entry fails the test whatever its level, so a mere warning from a shipped template
    // counts too.
    for (const auto& e : log.Entries()) ADD_FAILURE() << e.message;
}

TEST_F(Dialogs, YesNoAnswers) {
    // Each question is ended one way; the answers come in order. A question dismissed without
    // an answer answers no, whatever the window answered before.
    struct Case {
        // The endings of one case run one after another, with answers[i] belonging to endings[i];
        // both lists must have the same length.
        std::vector<std::string> endings;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {{"yes"}, {true}},
        {{"no"}, {false}},
        {{"close"}, {false}},
        {{"no", "close"}, {false, false}},
        {{"yes", "close"}, {true, false}},
        {{"yes", "yes"}, {true, true}},
        {{"yes", "other window"}, {true, false}},
        {{"yes", "destroyed"}, {true, false}},
    };
    for (const Case& c : cases) {
        // Taking {"yes", "close"}: round 0 presses YesButton and must give true, round 1 presses
        // CloseButton and must give false. A true left over from round 0 would show up here, which
        // is why many cases start with a yes.
        for (std::size_t i = 0; i < c.endings.size(); ++i) {
            const std::string& ending = c.endings[i];
            DialogTask task = YesNoWindow::Show("Leave the level?", yesNoTemplate);
            // Looked up again in each round, since the window of an earlier round may have been
            // destroyed.
            YesNoWindow* w = Window::Get<YesNoWindow>();
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->shown());
            EXPECT_EQ(w->question->text, "Leave the level?");
            // Frames passing must not finish the task by themselves; only one of the endings below
            // may.
            Steps(2);
            EXPECT_FALSE(task.done()) << "still open";
            if (ending == "yes") ButtonAt(*w, "Panel/YesButton").Press();
            if (ending == "no") ButtonAt(*w, "Panel/NoButton").Press();
            if (ending == "close") ButtonAt(*w, "Panel/CloseButton").Press();
            // No button of the question is touched here: showing a different window is enough to
            // dismiss it, and that counts as no.
            if (ending == "other window") other->SetShown(true);
            if (ending == "destroyed") engine::Destroy(&w->gameObject());
            EXPECT_FALSE(task.done()) << "the answer comes at the end of the frame";
            // A destroyed window is given two frames to finish its task, the other endings one.
            Steps(ending == "destroyed" ? 2 : 1);
            // Fatal, because the next line reads the result, which has a meaning only once the
            // task is done.
            ASSERT_TRUE(task.done()) << ending;
            EXPECT_EQ(task.result(), c.answers[i]) << "question " << i << " ended by " << ending;
            // Nothing may stay open for the next round, including "Other" when it was the window
            // that ended the question.
            Windows::CloseAll();
        }
        // If every question left its own copy in the list, "Other" and the copies of the first
        // three cases would already make 4 entries.
        EXPECT_LE(manager->windows.size(), 3u) << "one yes/no copy at a time";
    }
}

// Unlike the test above, which calls Press directly, this one sends pointer input through the
// event system, so it also checks where the template places its buttons. The screen's centre is
// (540, 960) and y grows upwards: Yes and No lie 200 to the left and right of the centre at y 750,
// below it, and the cross lies above it at y 1220.
TEST_F(Dialogs, TapsOnTheQuestionsButtons) {
    // The shipped yes/no window on a 1080 x 1920 screen: the panel is centred, its buttons sit
    // at its bottom, the close cross at its top-right corner; the dimmed back swallows taps.
    engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    struct Case {
        glm::vec2 tap;
        bool closes;
        bool answer;
    };
    const Case cases[] = {
        {{340, 750}, true, true},     // Yes
        {{740, 750}, true, false},    // No
        {{920, 1220}, true, false},   // the close cross
        {{100, 1800}, false, false},  // the dimmed back: nothing
    };
    for (const Case& c : cases) {
        DialogTask task = YesNoWindow::Show("Sure?", yesNoTemplate);
        auto script = std::make_shared<engine::InputScript>();
        script->Tap(1, c.tap);
        // The two further frames leave time for the answer, which arrives at the end of a frame
        // and not with the tap.
        Play(script, 2);
        EXPECT_EQ(task.done(), c.closes) << c.tap.x << "," << c.tap.y;
        // A tap on the dimmed back leaves the task pending, so there is no result to read in that
        // case.
        if (c.closes) {
            EXPECT_EQ(task.result(), c.answer) << c.tap.x << "," << c.tap.y;
        }
        // Closes the question that the tap on the dimmed back left open.
        Windows::CloseAll();
        Steps(1);
    }
}

// With no template and no such window in the scene there is nothing to show. The task comes back
// already finished, so no frame is run: done() and failed() are both true, and the stored error is
// thrown when result() is called.
TEST_F(Dialogs, YesNoWithoutAWindowFailsThroughItsTask) {
    engine::LogCapture log;
    DialogTask task = YesNoWindow::Show("?", nullptr);
    EXPECT_TRUE(task.done());
    EXPECT_TRUE(task.failed());
    EXPECT_THROW(task.result(), std::runtime_error);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no YesNoWindow"));
}

TEST_F(Dialogs, MessageWindowFromTheBuiltInTemplate) {
    MessageWindow::Show("Saved!");
    auto* w = Window::Get<MessageWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->shown());
    EXPECT_FALSE(other->shown());
    ASSERT_TRUE(w->message);
    EXPECT_EQ(w->message->text, "Saved!");
    EXPECT_EQ(w->transform().parent(), &managerObject->transform());

    // The window hides within the press itself; no frame has to pass, unlike the answer of a
    // question.
    ButtonAt(*w, "Panel/OkButton").Press();
    EXPECT_FALSE(w->shown());

    MessageWindow::Show("Again");
    EXPECT_EQ(Window::Get<MessageWindow>(), w) << "the listed window is reused";
    EXPECT_EQ(w->message->text, "Again");
    // Still "Other" and the one message window: the second Show added nothing.
    EXPECT_EQ(manager->windows.size(), 2u);
}

TEST_F(Dialogs, MessageWindowWithoutItsTemplateIsLogged) {
    const auto empty = std::filesystem::temp_directory_path() / "kt_windows_no_content";
    std::filesystem::create_directories(empty);
    // The content root is moved to a folder without templates, so every load by path fails from
    // here on.
    engine::Resources::SetContentRoot(empty);
    // Without this a template cached earlier could still be found and the failure would not
    // happen.
    engine::Resources::ClearCache();
    engine::LogCapture log;
    MessageWindow::Show("lost");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "templates/Windows/MessageWindow"));
    EXPECT_EQ(NativeWindow::Show("RestorePurchasesNativeWindow"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RestorePurchasesNativeWindow"));
    // The root and the cache outlive this test, so both are put back for the next one. The checks
    // above are all EXPECT, which means a failing one does not skip this.
    engine::Resources::SetContentRoot({});
    engine::Resources::ClearCache();
    // The failed Show must leave no half-built window behind.
    EXPECT_EQ(Window::Get<MessageWindow>(), nullptr);
}

// The order no, yes, no checks that an answer does not carry over from one purchase window to the
// next.
TEST_F(Dialogs, SpendMoneyAnswersByTheButtonThatClosedIt) {
    struct Case {
        const char* button;
        bool answer;
    };
    const Case cases[] = {{"Panel/CloseButton", false}, {"Panel/OkButton", true}, {"Panel/CloseButton", false}};
    for (const Case& c : cases) {
        DialogTask task = SpendMoneyNativeWindow::Show("$0.99");
        auto w = engine::FindObjectsOfType<SpendMoneyNativeWindow>(false);
        ASSERT_EQ(w.size(), 1u) << "a new window at the top of the scene each time";
        EXPECT_EQ(w[0]->transform().parent(), nullptr);
        EXPECT_EQ(w[0]->priceLabel->text, "$0.99");
        Steps(1);
        EXPECT_FALSE(task.done());
        ButtonAt(*w[0], c.button).Press();
        // From here on w[0] must not be touched: the window is destroyed by its closing, while the
        // task lives on and still holds the answer.
        Steps(2);
        ASSERT_TRUE(task.done());
        EXPECT_EQ(task.result(), c.answer) << c.button;
        EXPECT_TRUE(engine::FindObjectsOfType<SpendMoneyNativeWindow>(true).empty()) << "closed means destroyed";
    }
}

TEST_F(Dialogs, NativeWindowsAreNotListedAndCloseByDestroying) {
    NativeWindow* a = NativeWindow::Show("RestorePurchasesNativeWindow");
    NativeWindow* b = NativeWindow::Show("RestorePurchasesNativeWindow");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(dynamic_cast<RestorePurchasesNativeWindow*>(a), nullptr);
    // The one entry is "Other"; the two native windows are left out of the list.
    EXPECT_EQ(manager->windows.size(), 1u);
    // A raw pointer cannot tell that its object is gone, whereas a Ref turns false. They are taken
    // while both windows are alive, so that afterwards the closed one can be told from the open
    // one.
    engine::Ref<NativeWindow> ra(a), rb(b);
    ButtonAt(*a, "Panel/CloseButton").Press();
    Steps(1);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(rb);
}

TEST_F(Dialogs, ButtonHandlersThatFailAreLoggedAndTheOthersStillRun) {
    // ButtonCall knows its method only as text, so the class and its method have to be registered
    // before a button can call "Explode".
    engine::RegisterComponent<ThrowingWindow>(registry, "Tests.ThrowingWindow")
        .Base<Window>()
        .Method("Explode", &ThrowingWindow::Explode);
    ThrowingWindow& target = managerObject->AddComponent<ThrowingWindow>();

    struct Case {
        const char* method;
        bool withTarget;
        // A part of the error text that the press must log for this case.
        const char* logged;
    };
    const Case cases[] = {
        {"Explode", true, "boom"},
        {"NoSuchMethod", true, "NoSuchMethod"},
        {"OnClosePressed", false, "target of OnClosePressed is missing"},
    };
    for (const Case& c : cases) {
        engine::SceneObject& o = engine::SceneObject::Create("Button", &canvas->transform());
        // The object stays inactive while its parts are added and filled in, so that ButtonCall
        // becomes active with its method and target already set.
        o.SetActive(false);
        o.AddComponent<ui::RectTransform>();
        auto& button = o.AddComponent<ui::Button>();
        auto& call = o.AddComponent<ButtonCall>();
        call.method = c.method;
        // Left unset in the third case, where the log must name the method whose target is
        // missing.
        if (c.withTarget) call.target = &target;
        o.SetActive(true);
        int after = 0;
        button.onClick.Add([&after] { ++after; });
        // A second failing handler on the same button. It throws a different exception type from
        // Explode, so a guard that caught only std::runtime_error would let it through.
        ButtonClicks::Bind(button, target, [] { throw std::logic_error("guarded"); });

        // Opened after the setup, so both messages looked for below must come from the press.
        engine::LogCapture log;
        button.Press();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.method;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "guarded"));
        // Each press has two handlers that fail, and the counting one must still run exactly once.
        EXPECT_EQ(after, 1) << "the other handlers ran";
    }
}

TEST_F(Dialogs, OpenWindowButtonShowsTheWindowByName) {
    engine::SceneObject& o = engine::SceneObject::Create("Open", &canvas->transform());
    o.SetActive(false);
    o.AddComponent<ui::RectTransform>();
    auto& button = o.AddComponent<ui::Button>();
    auto& open = o.AddComponent<OpenWindowButton>();
    open.windowName = "Other";
    o.SetActive(true);
    button.Press();
    EXPECT_TRUE(other->shown());

    // Hidden again first, otherwise the check after the second press could not tell whether that
    // press had shown it.
    other->SetShown(false);
    // Names are matched by exact case, so "other" does not find "Other". Changing the field on a
    // live button also shows that the name is read at each press.
    open.windowName = "other";
    engine::LogCapture log;
    button.Press();
    EXPECT_FALSE(other->shown());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no window named \"other\""));
}

}  // namespace
