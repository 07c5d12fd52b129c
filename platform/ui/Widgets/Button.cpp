/*
 * Raises onClick for pointer and code alike through one guarded method.
 */
#include "platform/ui/Widgets/Button.h"

namespace ui {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace ui
