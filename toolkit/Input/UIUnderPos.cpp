/*
 * Raycasts screen points through the UI event system and hands the hits outside the two world
 * roots to a callback. The finger query fills a cached list by way of the point query and then
 * replays that list to its caller; the yes/no question is a finger query whose callback sets a
 * flag. `hits` is scratch storage that the next raycast reuses.
 */
#include "toolkit/Input/UIUnderPos.h"

#include "platform/engine/Input/Input.h"
#include "platform/engine/Time/Time.h"
#include "platform/ui/Events/EventSystem.h"

namespace KestruneTools {

void UIUnderPos::IterateUIUnderPos(const glm::vec3& screenPos, const Callback& callback) {
    if (!ui::EventSystem::current()) return;
    ui::EventSystem::RaycastAll({screenPos.x, screenPos.y}, hits);
    const engine::Transform* worldRoot = rootTransformOfWorld.get();
    const engine::Transform* canvasRoot = rootOfWorld ? &rootOfWorld->transform() : nullptr;
    // The callback may raycast again; walk a copy of the objects.
    std::vector<engine::Ref<engine::SceneObject>> objects;
    objects.reserve(hits.size());
    for (const auto& hit : hits) {
        engine::SceneObject* object = hit.gameObject.get();
        if (!object) continue;
        // The top of the object's hierarchy is what gets compared, so a configured root filters
        // objects only when it is itself the top of one.
        const engine::Transform* root = &object->transform().root();
        if (root == worldRoot || (canvasRoot && root == canvasRoot)) continue;
        objects.emplace_back(object);
    }
    for (const auto& o : objects)
        if (engine::SceneObject* object = o.get(); object && callback) callback(*object);
}

void UIUnderPos::IterateUIUnderFingers(const Callback& callback) {
    const float now = engine::Time::realtimeSinceStartup();
    // The comparison is strict: starting from -1, a first call at 0.0 refreshes, and a second call
    // at 0.0 reuses the list.
    if (underFingersLastTime < now) {
        uiUnderFingers.clear();
        underFingersLastTime = now;
        // Nothing removes duplicates, so an object under two fingers is reported twice.
        auto collect = [this](engine::SceneObject& o) { uiUnderFingers.emplace_back(&o); };
        if (engine::Input::touchSupported()) {
            for (int i = 0; i < engine::Input::touchCount(); ++i) {
                const glm::vec2 p = engine::Input::GetTouch(i).position;
                IterateUIUnderPos({p.x, p.y, 0.0f}, collect);
            }
        } else {
            const glm::vec2 p = engine::Input::mousePosition();
            IterateUIUnderPos({p.x, p.y, 0.0f}, collect);
        }
    }
    if (!callback) return;
    // The callback may query the fingers again and clear the cache, so the loop walks a copy.
    const auto cached = uiUnderFingers;
    for (const auto& o : cached)
        if (engine::SceneObject* object = o.get()) callback(*object);
}

bool UIUnderPos::FingersAboveUI() {
    bool any = false;
    IterateUIUnderFingers([&any](engine::SceneObject&) { any = true; });
    return any;
}

}  // namespace KestruneTools
