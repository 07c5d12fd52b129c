/*
 * Stretches a rectangle over its parent by overwriting its layout values, either once from Awake
 * or on a direct call to Fill.
 */
#include "toolkit/UI/FillParentRect.h"

#include "platform/base/Log.h"
#include "platform/ui/Core/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

namespace KestruneTools::UI {

void FillParentRect::Fill(ui::RectTransform& rect) {
    rect.pivot = {0.5f, 0.5f};
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rect.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // With the anchors on the parent's corners, zero offsets put each edge on the parent's.
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

void FillParentRect::Awake() {
    if (auto* rect = GetComponent<ui::RectTransform>()) {
        Fill(*rect);
    } else {
        engine::Log::Error("FillParentRect on '{0}' without a RectTransform", name());
    }
}

}  // namespace KestruneTools::UI
