// Developer shortcuts: heard only while switched live and no text field has focus.
#include "EngineFixture.h"

#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/Shortcuts.h"

namespace {

using engine::Input;
using engine::Shortcuts;

// The live switch and the text focus are static and outlast a test, so both are turned off again
// before the engine goes.
class ShortcutsTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        Shortcuts::SetLive(false);
        Input::SetTextInputFocused(false);
        EngineTest::TearDown();
    }
};

TEST_F(ShortcutsTest, HeardOnlyWhenLiveAndNoTextFocus) {
    struct Case {
        bool live;
        bool textFocus;
        bool heard;
    };
    // All four combinations; only live without text focus is heard.
    const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const Case& c : cases) {
        Shortcuts::SetLive(c.live);
        Input::SetTextInputFocused(c.textFocus);
        Input::InjectKey(SDLK_SPACE, true);
        // The injected key is seen by the step that follows it.
        eng->Step();
        EXPECT_EQ(Shortcuts::Pressed(SDLK_SPACE), c.heard) << c.live << c.textFocus;
        EXPECT_EQ(Shortcuts::Held(SDLK_SPACE), c.heard) << c.live << c.textFocus;
        eng->Step();
        EXPECT_FALSE(Shortcuts::Pressed(SDLK_SPACE)) << "a press is reported in one frame only";
        // Released within the round, so the next case starts with the key up and its press counts
        // as new.
        Input::InjectKey(SDLK_SPACE, false);
        eng->Step();
        EXPECT_FALSE(Shortcuts::Held(SDLK_SPACE));
    }
}

}  // namespace
