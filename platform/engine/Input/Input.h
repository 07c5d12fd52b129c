#pragma once
// Pointer and keyboard state, refreshed once per frame in the engine's input phase.
//
// Coordinates: screen pixels with the origin at the bottom-left and y up (the convention the
// game code uses); SDL's top-left pixels are converted with Application::screenHeight().
// Pointers: the mouse is pointer -1 (button 0 presses are its Began/Ended; read it through
// mousePosition and the mouse-button calls); fingers are touches with ids from 0 and are the
// only entries of touchCount/GetTouch, as on a phone. Each frame a touch is Began, Moved,
// Stationary or Ended (Ended touches are gone the frame after).
// A pointer or key changes state at most once per frame: a press and release that arrive in
// the same frame are seen in two frames, so no press is lost.
// Events come from SDL (Engine::PumpSdlEvents), from Inject* (queued for the next input
// phase) and from a running InputScript (applied in the input phase of its frame).
// SDL fingers get small ids: the lowest id no finger holds, from 0, so ids are reused as on a
// phone. SDL's own translation of touches into mouse events and of the mouse into touches is
// switched off (DisableSdlPointerSynthesis, which every Engine calls), so one finger or one
// mouse never shows up as two pointers; synthesised events that arrive anyway are dropped.
#include "platform/engine/Input/Touch.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

#include <memory>
#include <string>

namespace engine {

class InputScript;

class Input {
public:
    static int touchCount();
    // Out-of-range index: logged, returns a default Touch.
    static Touch GetTouch(int index);
    static const Touch* FindTouch(int fingerId);  // nullptr when not down
    // True once SDL reports a touch device or a finger (from SDL or injected) was seen in this
    // run; the mouse alone is not touch.
    static bool touchSupported();

    static glm::vec2 mousePosition();
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);

    // Mouse wheel movement this frame (x right, y away from the user); zero without one.
    static glm::vec2 mouseScrollDelta();
    // Text typed this frame (UTF-8, from SDL text input or InjectText); empty without any.
    static const std::string& inputString();

    static bool GetKey(SDL_Keycode key);
    static bool GetKeyDown(SDL_Keycode key);
    static bool GetKeyUp(SDL_Keycode key);
    static bool anyKey();

    // Set while a text field has focus (developer shortcuts stay quiet then).
    static bool textInputFocused();
    static void SetTextInputFocused(bool focused);

    // Queued for the next frame's input phase. Pointer -1 is the mouse (button 0).
    static void InjectPointer(int id, TouchPhase phase, glm::vec2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectKey(SDL_Keycode key, bool down);
    static void InjectScroll(glm::vec2 delta);
    static void InjectText(std::string utf8);

    // Replaces the running script; its frame 0 is the next input phase.
    static void RunScript(std::shared_ptr<InputScript> script);
    static bool scriptRunning();

    // Turns one SDL event into input (pointer, keys) or application state (focus, quit).
    static void HandleSdlEvent(const SDL_Event& event);
    // Sets SDL's hints so that touches are not also reported as mouse events and mouse events
    // not also as touches. Safe to call before or after SDL starts, and more than once.
    static void DisableSdlPointerSynthesis();

private:
    friend class Engine;
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
