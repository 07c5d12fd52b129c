#pragma once
// Developer keyboard shortcuts. Every shortcut of the game asks here instead of reading the
// keyboard itself, so one switch turns them all off: they are live only while the build mode
// allows them (the executable switches them on in the Develop mode; off by default) and never
// while a text field has focus.
#include <SDL2/SDL_keycode.h>

namespace engine {

class Shortcuts {
public:
    static bool live();
    static void SetLive(bool live);

    // The key went down this frame / is held, and shortcuts are live.
    static bool Pressed(SDL_Keycode key);
    static bool Held(SDL_Keycode key);
};

}  // namespace engine
