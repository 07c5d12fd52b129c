/*
 * Flips the pause on key release, so holding the key toggles once; the focus test keeps typed
 * spaces from doing so.
 */
#include "toolkit/DebugTools/Panel/DebugStopTime.h"

#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/Shortcuts.h"
#include "toolkit/core/Time/GameTime.h"

namespace KestruneTools {

void DebugStopTime::Update() {
    if (!engine::Shortcuts::live() || engine::Input::textInputFocused()) return;
    if (engine::Input::GetKeyUp(static_cast<SDL_Keycode>(button))) GameTime::SetPause(!GameTime::paused());
}

}  // namespace KestruneTools
