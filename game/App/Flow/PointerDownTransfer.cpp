/*
 * Forwards a press by hand to the Play button's object, with the same event data. Without a Play
 * button both methods do nothing.
 */
#include "game/App/Flow/PointerDownTransfer.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Events/ExecuteEvents.h"
#include "platform/ui/Widgets/Button.h"

namespace Brodix::UI {

void PointerDownTransfer::Awake() {
    if (!playButton) return;
    // The button's graphic could otherwise take the raycast itself, and the press would not come
    // through this area.
    if (ui::Graphic* target = playButton->targetGraphic.get()) target->raycastTarget = false;
}

void PointerDownTransfer::OnPointerDown(ui::PointerEventData& e) {
    if (!playButton) return;
    ui::ExecuteEvents::Execute<ui::IPointerDownHandler>(&playButton->gameObject(),
                                                        [&](ui::IPointerDownHandler& h) { h.OnPointerDown(e); });
}

}  // namespace Brodix::UI
