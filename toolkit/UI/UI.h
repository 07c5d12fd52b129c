#pragma once
// The global press gate: switches the canvas UI's event handling off for a number of frames
// (DelayPressing, e.g. while a window animates in, so a second tap cannot hit what is behind
// it) or until switched back on (pressEnabled). All state is static and lives for the run;
// the gate component itself is made on demand, on a new object named "UI" that survives scene
// loads, by the first DelayPressing or change of pressEnabled. From then on, every frame, it
// counts the frame and sets the enabled flag of the current event system (remembered once
// found; a scene without one is left alone) to pressEnabled(). DelayPressing and SetPressEnabled
// also set it at once, so a press in the very next frame is already held back, whichever of the
// gate and the event system runs first in that frame.
//   KestruneTools::UI::UI::DelayPressing(3);
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace ui {
class EventSystem;
}

namespace KestruneTools::UI {

class UI : public engine::Component {
public:
    static constexpr int FramesDelay = 3;

    static UI* instance() { return instance_.get(); }
    // Frames counted by the gate since it first existed.
    static int currFrame() { return currFrame_; }
    static int minPressingFrame() { return minPressingFrame_; }

    // Presses wait until the gate has counted `frames` more frames (0 or less: no wait).
    static void DelayPressing(int frames);
    // The delay is over and presses are not switched off.
    static bool pressEnabled();
    static void SetPressEnabled(bool enabled);
    // Remembers the current event system when none is, and sets its enabled flag.
    static void UpdateEventSystem();

protected:
    void Update() override;

private:
    static void CreateIfNeeded();

    inline static engine::Ref<UI> instance_;
    inline static int currFrame_ = 0;
    inline static int minPressingFrame_ = 0;
    inline static engine::Ref<ui::EventSystem> eventSystem_;
    inline static bool pressEnabled_ = true;

    BOOST_DESCRIBE_CLASS(UI, (engine::Component), (), (), ())
};

}  // namespace KestruneTools::UI
