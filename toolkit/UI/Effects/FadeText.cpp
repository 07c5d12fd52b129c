/*
 * Floats a short text by animating a throwaway copy of the template. PlayInstance hides the
 * template, then places, labels and activates the copy and starts Animate on it; the caller's
 * routine only watches for the copy's end.
 */
#include "toolkit/UI/Effects/FadeText.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Time/Time.h"

#include <algorithm>

namespace KestruneTools::UI {

engine::Routine FadeText::PlayInstance(std::string text, glm::vec3 worldCoo, engine::Transform* parent) {
    gameObject().SetActive(false);
    FadeText* copy = engine::Instantiate(*this, parent);
    if (!copy) return WaitGone(nullptr);
    copy->transform().SetPosition(worldCoo);
    if (copy->label) copy->label->SetText(std::move(text));
    // Comes after placing and labelling, and before StartRoutine, which fails on an inactive
    // object.
    copy->gameObject().SetActive(true);
    engine::Ref<engine::SceneObject> copyObject = &copy->gameObject();
    if (!copy->StartRoutine(copy->Animate(worldCoo)).valid()) {
        engine::Log::Error("FadeText {0}: the copy could not start; it is removed", name());
        engine::Destroy(&copy->gameObject());
    }
    return WaitGone(copyObject);
}

engine::Routine FadeText::Animate(glm::vec3 worldCoo) {
    // Runs on the copy and ends with it.
    float elapsed = 0;
    // A duration of zero or less skips the loop, and the copy is destroyed without being animated.
    while (elapsed < duration) {
        // With the default values, 0.5 s gives t = 0.5, alpha 0.5 and an offset of (5, 15, 0).
        const float t = elapsed / duration;
        if (label) {
            render::Color c = label->color;
            c.a = 1 - t;
            label->color = c;
        }
        transform().SetPosition(worldCoo + std::clamp(t, 0.0f, 1.0f) * move);
        co_await engine::EndOfFrame();
        elapsed += engine::Time::deltaTime();
    }
    engine::Destroy(&gameObject());
}

engine::Routine FadeText::WaitGone(engine::Ref<engine::SceneObject> copy) {
    while (copy && !copy->IsDestroying()) co_await engine::EndOfFrame();
}

}  // namespace KestruneTools::UI
