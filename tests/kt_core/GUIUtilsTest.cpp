// Debug-UI controls driven through a real ImGui context with a fake display: clicks and typed
// text go in through ImGui's input state, frame by frame.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/core/DebugDraw/GUIUtils.h"
#include "toolkit/core/Localization/Language.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KestruneTools::GUIUtils;
using KestruneTools::Language;

// Drives debug-UI controls headlessly: each test gets a fresh ImGui context with no window or
// renderer behind it. A control is drawn from a callback that stores its answer in a captured
// variable, so every frame overwrites the answer and the last frame's is the one checked. Clicks
// and typed text are sequences of such frames with the input state changed in between. The
// rectangle and active flag kept from the previous frame tell the next step where to click and
// whether a field is ready for text.
constexpr int kKeyA = 65;

class GUIUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ctx_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // A null name keeps ImGui from loading or saving window state on disk, so one run cannot
        // influence the next.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // No platform backend fills these in, so the display size and frame time must be set by
        // hand before the first NewFrame.
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60.0f;
        // Maps ImGui's A key to a slot of KeysDown; without it the select-all shortcut in TypeInto
        // would not be recognised.
        io.KeyMap[ImGuiKey_A] = kKeyA;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Asking for the pixels builds the font atlas, which NewFrame requires. The pixels
        // themselves go unused and stay owned by the atlas.
        io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(ctx_); }

    // One frame with the controls in a window filling the display; remembers the last
    // item's rectangle.
    void Frame(const std::function<void()>& draw) {
        ImGui::NewFrame();
        // Position and size are forced on every frame, so a rectangle measured in one frame still
        // holds in the next.
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(800, 600));
        ImGui::Begin("test");
        draw();
        // These queries refer to the last item submitted, so they must come right after the
        // callback and before End.
        lastMin_ = ImGui::GetItemRectMin();
        lastMax_ = ImGui::GetItemRectMax();
        lastActive_ = ImGui::IsItemActive();
        ImGui::End();
        ImGui::Render();
    }

    // Presses and releases the left button over the last item that `draw` makes; the
    // release frame's draw is the one whose answer counts.
    void ClickLastItem(const std::function<void()>& draw) {
        // This first frame is drawn just to learn where the item lies.
        Frame(draw);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2((lastMin_.x + lastMax_.x) / 2, (lastMin_.y + lastMax_.y) / 2);
        // The pointer rests on the item for one frame with the button up, so that the item is
        // hovered before the press arrives.
        Frame(draw);
        io.MouseDown[0] = true;
        Frame(draw);
        // An ImGui button reports its click on release by default, hence the separate press and
        // release frames.
        io.MouseDown[0] = false;
        Frame(draw);
    }

    // Focuses the field that `draw` ends with, selects all of its text and types `text` in
    // one frame, whose draw is the one whose answer counts.
    void TypeInto(const std::function<void()>& draw, const std::string& text) {
        Frame([&] {
            ImGui::SetKeyboardFocusHere();
            draw();
        });
        // A focus request takes effect in a later frame, so up to three more are drawn until the
        // field reports itself active.
        for (int i = 0; i < 3 && !lastActive_; ++i) Frame(draw);
        // A failure here leaves this helper only; the calling test carries on with its own checks.
        ASSERT_TRUE(lastActive_);
        ImGuiIO& io = ImGui::GetIO();
        // Ctrl+A selects the old text, so the typed characters replace it instead of being added
        // to it.
        io.KeyCtrl = true;
        io.KeysDown[kKeyA] = true;
        Frame(draw);
        // Ctrl has to be up before the characters are queued, because a text field ignores typed
        // characters while it is held.
        io.KeyCtrl = false;
        io.KeysDown[kKeyA] = false;
        // Feeds one character per byte, which is enough for the ASCII texts used here.
        for (const char ch : text) io.AddInputCharacter(static_cast<unsigned char>(ch));
        Frame(draw);
    }

    ImGuiContext* ctx_ = nullptr;
    ImVec2 lastMin_, lastMax_;
    bool lastActive_ = false;
};

TEST_F(GUIUtilsTest, UrlButtonOpensItsAddress) {
    // The list of opened addresses is not reset by the fixture, so the test counts from its size
    // at the start.
    const std::size_t before = engine::Application::openedUrls().size();
    ClickLastItem([] { GUIUtils::URL("Site", "https://example.org/page"); });
    ASSERT_EQ(engine::Application::openedUrls().size(), before + 1);
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://example.org/page");

    Frame([] { GUIUtils::URL("Site", "https://example.org/page"); });
    EXPECT_EQ(engine::Application::openedUrls().size(), before + 1);  // no press, nothing opened
}

TEST_F(GUIUtilsTest, ToolbarAnswersTheSelectedOption) {
    const std::vector<std::string> options{"a", "b", "c"};
    struct Case {
        std::string val;
        std::string answer;
    };
    for (const Case& c : {Case{"b", "b"}, Case{"z", ""}, Case{"", ""}}) {
        // A start value that no case expects proves that the answer was really assigned.
        std::string got = "unset";
        Frame([&] { got = GUIUtils::Toolbar(c.val, options); });
        EXPECT_EQ(got, c.answer) << c.val;
    }
    std::string got;
    // With no options there is nothing to select, and the answer is empty even though "a" was
    // passed.
    Frame([&] { got = GUIUtils::Toolbar("a", {}); });
    EXPECT_EQ(got, "");

    // "z" selects nothing, yet pressing the last button answers that button's option.
    ClickLastItem([&] { got = GUIUtils::Toolbar("z", options, 300.0f); });
    EXPECT_EQ(got, "c");
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // Three buttons share the width with two gaps between them: at a spacing of 8 each gets (300 -
    // 16) / 3, about 94.7.
    EXPECT_NEAR(lastMax_.x - lastMin_.x, (300.0f - 2 * spacing) / 3, 1.0f);
}

TEST_F(GUIUtilsTest, EnumToolbarAndItsOptions) {
    const auto data = GUIUtils::GetOptionsData(Language::CHs);
    EXPECT_EQ(data.values, (std::vector<Language>{Language::EN, Language::UA, Language::RU, Language::CHs,
                                                  Language::CHt, Language::HIN, Language::IND, Language::ESP}));
    EXPECT_EQ(data.names, (std::vector<std::string>{"EN", "UA", "RU", "CHs", "CHt", "HIN", "IND", "ESP"}));
    // The index is the position in the lists above, counted from 0; a value outside the enum gives
    // -1.
    EXPECT_EQ(data.index, 3);
    EXPECT_EQ(GUIUtils::GetOptionsData(static_cast<Language>(42)).index, -1);

    Language got = Language::EN;
    Frame([&] { got = GUIUtils::Toolbar(Language::RU); });
    EXPECT_EQ(got, Language::RU);
    Frame([&] { got = GUIUtils::Toolbar(static_cast<Language>(42)); });
    EXPECT_EQ(got, static_cast<Language>(42));  // nothing selected, nothing pressed
    // A press wins over the current selection: RU goes in and the last button, ESP, comes out.
    ClickLastItem([&] { got = GUIUtils::Toolbar(Language::RU); });
    EXPECT_EQ(got, Language::ESP);
}

TEST_F(GUIUtilsTest, IntFieldStoresOnlyTextsThatReadAsIntegers) {
    struct Case {
        std::string typed;
        bool changedBefore;
        bool answer;
        int value;
        bool changed;
    };
    // Surrounding blanks are accepted, while trailing letters, fractions and numbers too large for
    // an int leave the starting 12 in place.
    const Case cases[] = {
        {"34", false, true, 34, true},
        {"-7", false, true, -7, true},
        {" 5 ", false, true, 5, true},
        {"12a", false, false, 12, false},
        {"12a", true, false, 12, true},  // changed is never cleared
        {"99999999999", false, false, 12, false},
        {"1.5", false, false, 12, false},
    };
    int idle = 12;
    bool idleChanged = false;
    bool idleAnswer = true;
    Frame([&] { idleAnswer = GUIUtils::IntField("Idle", idle, idleChanged); });
    EXPECT_FALSE(idleAnswer);  // nothing typed
    EXPECT_FALSE(idleChanged);

    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A field of its own per case: ImGui keeps the live text of the field being edited.
        const std::string title = "Count " + std::to_string(++n);
        // Starting from 12 each time makes a rejected text visible as an unchanged value.
        int value = 12;
        bool changed = c.changedBefore;
        bool answer = false;
        TypeInto([&] { answer = GUIUtils::IntField(title, value, changed, 120.0f); }, c.typed);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(changed, c.changed);
        EXPECT_FLOAT_EQ(lastMax_.x - lastMin_.x, 120.0f);
    }
}

TEST_F(GUIUtilsTest, TextFieldStoresEveryChange) {
    int n = 0;
    // The 300-character text arrives in a single frame and must come back whole, although the
    // field started with five characters.
    for (const std::string& typed : {std::string("hello"), std::string(300, 'x')}) {
        SCOPED_TRACE(typed.size());
        const std::string title = "Name " + std::to_string(++n);
        std::string value = "start";
        bool changed = false;
        bool answer = false;
        TypeInto([&] { answer = GUIUtils::TextField(title, value, changed); }, typed);
        EXPECT_TRUE(answer);
        EXPECT_EQ(value, typed);
        EXPECT_TRUE(changed);
    }
}

}  // namespace
