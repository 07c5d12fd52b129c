/*
 * Copies one of two reference rectangles onto the component's own; Apply picks the source from the
 * current screen size each time Awake or Update runs, and Set does the copying.
 */
#include "toolkit/UI/SafeArea/OrientationFromRect.h"

#include "platform/engine/Scene/Application.h"

namespace KestruneTools::UI {

void OrientationFromRect::Set(ui::RectTransform& curr, const engine::Ref<ui::RectTransform>& value) {
    ui::RectTransform* source = value.get();
    // An empty source, or one that is the target itself, changes nothing.
    if (!source || source == &curr) return;
    curr.transform().SetPosition(source->transform().position());
    curr.Resolve();  // the move becomes the anchored position; the copied values below win
    curr.anchorMin = source->anchorMin;
    curr.anchorMax = source->anchorMax;
    curr.anchoredPosition = source->anchoredPosition;
    curr.sizeDelta = source->sizeDelta;
}

void OrientationFromRect::Apply() {
    if (!curr) curr = GetComponent<ui::RectTransform>();
    ui::RectTransform* own = curr.get();
    if (!own) return;
    // The comparison is strict, so a square screen takes `horizontal`.
    const bool tall = engine::Application::screenHeight() > engine::Application::screenWidth();
    Set(*own, tall ? vertical : horizontal);
}

}  // namespace KestruneTools::UI
