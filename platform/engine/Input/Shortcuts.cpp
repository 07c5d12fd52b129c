/*
 * Answers key queries from Input only while one process-wide switch is on and no text field has
 * focus; the switch starts off.
 */
#include "platform/engine/Input/Shortcuts.h"

#include "platform/engine/Input/Input.h"

namespace engine {

namespace {
bool live_ = false;

bool Listening() { return live_ && !Input::textInputFocused(); }
}  // namespace

bool Shortcuts::live() { return live_; }
void Shortcuts::SetLive(bool live) { live_ = live; }

bool Shortcuts::Pressed(SDL_Keycode key) { return Listening() && Input::GetKeyDown(key); }
bool Shortcuts::Held(SDL_Keycode key) { return Listening() && Input::GetKey(key); }

}  // namespace engine
