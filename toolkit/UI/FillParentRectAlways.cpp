/*
 * Awake finds the rectangle and Update reapplies FillParentRect::Fill to it; without a rectangle,
 * Awake logs once and Update does nothing.
 */
#include "toolkit/UI/FillParentRectAlways.h"

#include "platform/base/Log.h"
#include "platform/ui/Core/RectTransform.h"
#include "toolkit/UI/FillParentRect.h"

namespace KestruneTools::UI {

void FillParentRectAlways::Awake() {
    rect = GetComponent<ui::RectTransform>();
    if (!rect) engine::Log::Error("FillParentRectAlways on '{0}' without a RectTransform", name());
}

void FillParentRectAlways::Update() {
    if (rect) FillParentRect::Fill(*rect);
}

}  // namespace KestruneTools::UI
