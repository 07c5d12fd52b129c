/*
 * Turns SDL events, scripted input and injected calls into per-frame input state. They share one
 * queue: HandleSdlEvent translates and injects, and BeginFrame feeds the queue through Apply, so
 * apart from Reset, touches, buttons and keys change only there. A finger, button or key goes down
 * or up at most once a frame; a second change stops the queue until the next frame, so a press and
 * release arriving together are both seen. Positions have their origin at the bottom left. The
 * state sits behind S() and is shared by all the static methods.
 */
#include "platform/engine/Input/Input.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/InputScript.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace engine {
namespace {

// One shape for all kinds of event, where the kind decides which fields count; for Scroll,
// position holds the wheel delta instead of a place.
struct RawEvent {
    enum class Kind { Pointer, MouseButton, Key, Scroll, Text } kind;
    int id = 0;  // pointer id, mouse button
    TouchPhase phase = TouchPhase::Moved;
    glm::vec2 position{0.0f};
    SDL_Keycode key = 0;
    bool down = false;
    std::string text;
};

// held lasts from press to release, while down and up are edges that BeginFrame clears after one
// frame.
struct MouseButton {
    bool held = false, down = false, up = false;
};

struct State {
    std::vector<RawEvent> queue;
    std::vector<Touch> touches;  // fingers, in the order they went down
    glm::vec2 mouse{0.0f};
    MouseButton buttons[3];
    std::set<SDL_Keycode> held, down, up;
    bool textFocus = false;
    glm::vec2 scroll{0.0f};
    std::string typed;
    std::shared_ptr<InputScript> script;
    int scriptFrame = 0;
    std::map<SDL_FingerID, int> fingerIds;  // SDL finger -> our touch id
    bool fingerSeen = false;
};
// Never destroyed (like every engine state): objects torn down during exit may still reach it,
// whatever order the other statics go in.
State& S() {
    static State* s = new State;
    return *s;
}

Touch* FindMutable(int id) {
    for (auto& t : S().touches) {
        if (t.fingerId == id) return &t;
    }
    return nullptr;
}

// SDL counts y downwards from the top, the engine upwards from the bottom: at height 720, y 20
// becomes 700.
glm::vec2 FromSdlPixels(float x, float y) { return {x, static_cast<float>(Application::screenHeight()) - y}; }

// Applies one event; false when the pointer, button or key already changed state this frame
// (the event then waits for the next frame).
bool Apply(const RawEvent& e, std::set<long long>& changed) {
    State& s = S();
    switch (e.kind) {
        case RawEvent::Kind::Key: {
            // Key tags lie around 2^40 and mouse button tags start at 2^41, so they cannot collide
            // with each other or with finger ids, which serve as tags unchanged.
            const long long tag = (1LL << 40) + e.key;
            if (changed.count(tag)) return false;
            if (e.down == (s.held.count(e.key) > 0)) return true;  // no change
            changed.insert(tag);
            if (e.down) {
                s.held.insert(e.key);
                s.down.insert(e.key);
            } else {
                s.held.erase(e.key);
                s.up.insert(e.key);
            }
            return true;
        }
        case RawEvent::Kind::MouseButton: {
            // Reported as handled, since returning false would block the queue on an event that
            // can never apply.
            if (e.id < 0 || e.id > 2) return true;
            const long long tag = (1LL << 41) + e.id;
            MouseButton& b = s.buttons[e.id];
            if (changed.count(tag)) return false;
            if (e.down == b.held) return true;
            changed.insert(tag);
            b.held = e.down;
            (e.down ? b.down : b.up) = true;
            return true;
        }
        case RawEvent::Kind::Scroll:
            // Scroll and text add up within a frame and never wait: deltas of 1 and 2 give 3.
            s.scroll += e.position;
            return true;
        case RawEvent::Kind::Text:
            s.typed += e.text;
            return true;
        case RawEvent::Kind::Pointer: break;
    }
    if (e.id == -1) {  // the mouse: button 0 and position
        if (e.phase == TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            RawEvent b{RawEvent::Kind::MouseButton, 0, e.phase, e.position, 0, e.phase == TouchPhase::Began, {}};
            // When button 0 has already changed this frame, the position is held back too, so a
            // click and its place arrive together.
            if (!Apply(b, changed)) return false;
        }
        s.mouse = e.position;
        return true;
    }
    s.fingerSeen = true;
    const long long tag = e.id;
    Touch* t = FindMutable(e.id);
    switch (e.phase) {
        case TouchPhase::Began:
            if (changed.count(tag)) return false;
            if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                // Already down: treat as a move.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                return true;
            }
            changed.insert(tag);
            if (t) {
                *t = Touch{e.id, TouchPhase::Began, e.position, {0, 0}};
            } else {
                s.touches.push_back(Touch{e.id, TouchPhase::Began, e.position, {0, 0}});
            }
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                return !changed.count(tag);  // a move of a finger not down: ignored
            }
            if (e.position != t->position) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // Began is kept: a finger that lands at x 10 and moves to 14 in the same frame
                // reports Began with a delta of 4.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            if (changed.count(tag)) return false;
            changed.insert(tag);
            // The touch stays in the list with its last movement and final phase, so its end can
            // be read for one frame before BeginFrame drops it.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.phase;
            return true;
    }
    return true;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Error("Input::GetTouch({0}) out of range ({1} touches)", index, t.size());
        return {};
    }
    return t[static_cast<std::size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) { return FindMutable(fingerId); }

bool Input::touchSupported() {
    // Injected fingers count as well, so this can be true with no touch device and without SDL
    // video.
    if (S().fingerSeen) return true;
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumTouchDevices() > 0;
}

// SDL can otherwise mirror touches as mouse events and the mouse as a touch; HandleSdlEvent also
// filters such mirrored events by their device id.
void Input::DisableSdlPointerSynthesis() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

glm::vec2 Input::mousePosition() { return S().mouse; }

bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && S().buttons[button].down; }
bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && S().buttons[button].held; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && S().buttons[button].up; }

glm::vec2 Input::mouseScrollDelta() { return S().scroll; }
const std::string& Input::inputString() { return S().typed; }

bool Input::GetKey(SDL_Keycode key) { return S().held.count(key) > 0; }
bool Input::GetKeyDown(SDL_Keycode key) { return S().down.count(key) > 0; }
bool Input::GetKeyUp(SDL_Keycode key) { return S().up.count(key) > 0; }
bool Input::anyKey() { return !S().held.empty(); }

bool Input::textInputFocused() { return S().textFocus; }
void Input::SetTextInputFocused(bool focused) { S().textFocus = focused; }

void Input::InjectPointer(int id, TouchPhase phase, glm::vec2 position) {
    if (id < -1) {
        Log::Error("pointer id {0} is not a finger (0 and up) or the mouse (-1)", id);
        return;
    }
    S().queue.push_back(RawEvent{RawEvent::Kind::Pointer, id, phase, position, 0, false, {}});
}

void Input::InjectMouseButton(int button, bool down) {
    S().queue.push_back(RawEvent{RawEvent::Kind::MouseButton, button, TouchPhase::Moved, {}, 0, down, {}});
}

void Input::InjectKey(SDL_Keycode key, bool down) {
    S().queue.push_back(RawEvent{RawEvent::Kind::Key, 0, TouchPhase::Moved, {}, key, down, {}});
}

void Input::InjectScroll(glm::vec2 delta) {
    S().queue.push_back(RawEvent{RawEvent::Kind::Scroll, 0, TouchPhase::Moved, delta, 0, false, {}});
}

void Input::InjectText(std::string utf8) {
    if (utf8.empty()) return;
    S().queue.push_back(RawEvent{RawEvent::Kind::Text, 0, TouchPhase::Moved, {}, 0, false, std::move(utf8)});
}

// Replaces a script that is still running and counts its frames from 0 again; a null pointer just
// stops the old one.
void Input::RunScript(std::shared_ptr<InputScript> script) {
    S().script = std::move(script);
    S().scriptFrame = 0;
}

bool Input::scriptRunning() { return S().script && !S().script->finished(); }

// Input is only queued here, whereas focus changes and quit requests reach Application at once.
void Input::HandleSdlEvent(const SDL_Event& e) {
    State& s = S();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as finger events
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const glm::vec2 pos = FromSdlPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.button.button == SDL_BUTTON_LEFT) {
                // The left button goes in as pointer -1 so that it carries a position; Apply turns
                // it into button 0.
                InjectPointer(-1, down ? TouchPhase::Began : TouchPhase::Ended, pos);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                InjectMouseButton(1, down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                InjectMouseButton(2, down);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            InjectPointer(-1, TouchPhase::Moved, FromSdlPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse posing as a finger
            const ScreenInfo screen = Application::screen();
            // SDL gives finger positions as fractions measured from the top left. On a 1080 by
            // 1920 screen, (0.25, 0.1) becomes (270, 1728).
            const glm::vec2 pos{e.tfinger.x * static_cast<float>(screen.width),
                                (1.0f - e.tfinger.y) * static_cast<float>(screen.height)};
            auto it = s.fingerIds.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN && it == s.fingerIds.end()) {
                int id = 0;  // lowest free id, as phones number fingers
                // With fingers 0 and 1 down, lifting 0 makes the next finger 0 again, while 1
                // keeps its number.
                std::set<int> used;
                for (auto& [_, v] : s.fingerIds) used.insert(v);
                while (used.count(id)) ++id;
                it = s.fingerIds.emplace(e.tfinger.fingerId, id).first;
            }
            // A move or lift of a finger with no recorded press, for instance one held across a
            // Reset, is ignored.
            if (it == s.fingerIds.end()) break;
            const int id = it->second;
            // The number is free from here on. A new finger may take it at once: its Began is
            // queued behind this Ended and waits for a later frame.
            if (e.type == SDL_FINGERUP) s.fingerIds.erase(it);
            InjectPointer(id, e.type == SDL_FINGERDOWN ? TouchPhase::Began
                              : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                       : TouchPhase::Moved,
                          pos);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its values reversed; the factor undoes that, so -1 counts as
            // 1.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InjectScroll({flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
            break;
        }
        case SDL_TEXTINPUT:
            InjectText(e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            InjectKey(e.key.keysym.sym, e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocused(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
            break;
        case SDL_QUIT:
            Application::Quit();
            break;
        default:
            break;
    }
}

void Input::BeginFrame() {
    State& s = S();
    // Last frame's ends are gone; the rest stand still until an event moves them.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    for (auto& b : s.buttons) b.down = b.up = false;
    s.down.clear();
    s.up.clear();
    s.scroll = {0.0f, 0.0f};
    s.typed.clear();

    if (s.script) {
        auto script = s.script;  // a step may replace the script
        // The counter is raised before RunFrame is entered, so a script that calls RunScript
        // leaves it at 0 for its successor.
        script->RunFrame(s.scriptFrame++);
    }

    // Taken after the script has run, so what the script injects can still apply in this frame.
    auto queue = std::move(s.queue);
    s.queue.clear();
    std::set<long long> changed;
    std::size_t i = 0;
    // Stops at the first event that has to wait instead of skipping it, which keeps the order.
    // Down, up, down of one key arriving together thus take three frames.
    for (; i < queue.size(); ++i) {
        if (!Apply(queue[i], changed)) break;
    }
    // What could not be applied this frame goes first next frame.
    std::vector<RawEvent> rest(queue.begin() + static_cast<std::ptrdiff_t>(i), queue.end());
    rest.insert(rest.end(), s.queue.begin(), s.queue.end());
    s.queue = std::move(rest);
}

// Also drops queued events, the running script and the finger numbers. The State object itself
// stays and is assigned over, so references to it remain valid.
void Input::Reset() { S() = State{}; }

}  // namespace engine
