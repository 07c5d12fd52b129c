/*
 * Plays touch gestures into the engine's input, one step at a time. Tap and Drag inject the Began
 * step at once and queue the rest in `pending_`; Update then sends one queued step per call until
 * Ended empties the queue. A non-empty queue is what makes the finger busy, so gestures cannot
 * overlap. Press adds the button search and the raycast check in front of Tap.
 */
#include "game/App/Autoplay/ScriptedFinger.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/ECSGame/Levels/CoreGameView.h"
#include "toolkit/UI/Windows.h"

#include <algorithm>

namespace Brodix::Autoplay {

namespace {

ui::Button* FindIn(const engine::SceneObject& root, std::string_view name) {
    for (ui::Button* button : root.GetComponentsInChildren<ui::Button>(false))
        if (button->gameObject().name() == name && button->enabled()) return button;
    return nullptr;
}

// The object is `target` or lies under it.
bool Under(const engine::SceneObject* object, const engine::SceneObject& target) {
    for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &target) return true;
    return false;
}

}  // namespace

ui::Button* ScriptedFinger::FindButton(std::string_view button, std::string_view window) {
    if (KestruneTools::UI::Windows* manager = KestruneTools::UI::Windows::instance()) {
        for (const engine::Ref<KestruneTools::UI::Window>& w : manager->windows) {
            // The list can hold empty references and hidden windows, so both are skipped before
            // the name is compared.
            if (!w || !w->shown() || !w->gameObject().activeInHierarchy()) continue;
            if (!window.empty() && w->gameObject().name() != window) continue;
            if (ui::Button* found = FindIn(w->gameObject(), button)) return found;
        }
    }
    // A named window is a strict request: the same button name in the in-level interface must not
    // answer for it.
    if (!window.empty()) return nullptr;
    if (KestruneTools::ECSGame::CoreGameView* hud = KestruneTools::ECSGame::CoreGameView::instance())
        if (hud->gameObject().activeInHierarchy()) return FindIn(hud->gameObject(), button);
    return nullptr;
}

glm::vec2 ScriptedFinger::Centre(const ui::Button& button) {
    auto* rect = button.gameObject().GetComponent<ui::RectTransform>();
    if (!rect) return glm::vec2(button.transform().position());
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre even when the
    // rectangle is rotated.
    return glm::vec2((corners[0] + corners[2]) * 0.5f);
}

bool ScriptedFinger::CanPress(std::string_view button, std::string_view window) {
    const ui::Button* found = FindButton(button, window);
    if (!found || !found->IsInteractable()) return false;
    // A finger lands on the top-most raycast target: the button or one of its children.
    const ui::RaycastResult hit = ui::EventSystem::RaycastFirst(Centre(*found));
    return hit.isValid() && Under(hit.gameObject.get(), found->gameObject());
}

bool ScriptedFinger::Press(std::string_view button, std::string_view window) {
    if (busy() || !CanPress(button, window)) return false;
    // The second lookup is dereferenced unchecked because CanPress has just found the same button
    // within this call.
    return Tap(Centre(*FindButton(button, window)));
}

bool ScriptedFinger::Tap(glm::vec2 point) {
    if (busy()) return false;
    Begin(point);
    pending_.push_back({static_cast<int>(engine::TouchPhase::Ended), point});
    ++presses_;
    return true;
}

bool ScriptedFinger::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    if (busy()) return false;
    Begin(from);
    // At least one Moved step is queued, so the finger reaches `to` before it is lifted even when
    // `steps` is zero or negative.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x = 0 to x = 100 the moves land on 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        pending_.push_back({static_cast<int>(engine::TouchPhase::Moved), from + (to - from) * t});
    }
    pending_.push_back({static_cast<int>(engine::TouchPhase::Ended), to});
    return true;
}

void ScriptedFinger::Begin(glm::vec2 at) {
    engine::Input::InjectPointer(fingerId, engine::TouchPhase::Began, at);
    last_ = at;
    down_ = true;
}

void ScriptedFinger::Update() {
    if (pending_.empty()) return;
    const Step step = pending_.front();
    pending_.erase(pending_.begin());
    engine::Input::InjectPointer(fingerId, static_cast<engine::TouchPhase>(step.phase), step.at);
    // The last point is kept so that OnDisable can lift the finger where it is.
    last_ = step.at;
    if (step.phase == static_cast<int>(engine::TouchPhase::Ended)) down_ = false;
}

void ScriptedFinger::OnDisable() {
    // A finger never stays down on a screen nobody drives any more.
    if (down_) engine::Input::InjectPointer(fingerId, engine::TouchPhase::Ended, last_);
    down_ = false;
    // Leftover steps must go too, or enabling the component again would send moves for a finger
    // that is no longer down.
    pending_.clear();
}

}  // namespace Brodix::Autoplay
