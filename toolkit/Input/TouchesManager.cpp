/*
 * Rebuilds the state of the pressed pointers once per update. UpdateTouches first marks the
 * tracked pointers as unseen, See then updates or adds each reported one, and a pointer left
 * unmarked empties the list.
 */
#include "toolkit/Input/TouchesManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Input/Input.h"

#include <algorithm>

namespace KestruneTools {

void TouchesManager::Start() {
    if (!worldCamera) worldCamera = render::Camera::main();
}

std::shared_ptr<Touch> TouchesManager::GetTouch(int id) const {
    for (const auto& t : touches)
        if (t && t->id == id) return t;
    return nullptr;
}

std::shared_ptr<Touch> TouchesManager::AddTouch(int id, glm::vec2 screenPos) {
    // When See adds a pointer, a listener that calls GetTouch with its id still gets null.
    onInputDown.Invoke();
    render::Camera* camera = worldCamera.get();
    if (!camera) camera = render::Camera::main();
    glm::vec3 world{screenPos.x, screenPos.y, 0.0f};
    if (camera) {
        world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0.0f});
    } else {
        engine::Log::Error("TouchesManager has no world camera: pointer {0} starts at its screen point", id);
    }
    auto touch = std::make_shared<Touch>(id, screenPos, world);
    touches.push_back(touch);
    return touch;
}

void TouchesManager::See(int id, glm::vec2 position) {
    std::shared_ptr<Touch> t = GetTouch(id);
    if (!t) t = AddTouch(id, position);
    // A new pointer already has this position, so its delta is zero; a move from (100, 200) to
    // (103, 200) gives (3, 0).
    t->ChangeCurrScreenCoo(position);
    t->exists = true;
}

void TouchesManager::UpdateTouches() {
    if (!inputEnabled) {
        touches.clear();
        return;
    }
    for (auto& t : touches) t->exists = false;
    const int count = engine::Input::touchCount();
    // The mouse is read only without fingers, so a touch is not tracked a second time as pointer
    // -1.
    if (count == 0 && engine::Input::GetMouseButton(0)) {
        See(-1, engine::Input::mousePosition());
    } else {
        for (int i = 0; i < count; ++i) {
            const engine::Touch t = engine::Input::GetTouch(i);
            See(t.fingerId, t.position);
        }
    }
    // With fingers 0 and 1 tracked, lifting 1 drops both, and finger 0 is added afresh at the next
    // update.
    if (std::any_of(touches.begin(), touches.end(), [](const std::shared_ptr<Touch>& t) { return !t->exists; }))
        touches.clear();
}

}  // namespace KestruneTools
