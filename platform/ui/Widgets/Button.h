#pragma once
// A selectable that raises onClick when a pointer is pressed and released on it (the left
// mouse button or a finger), while it is active and interactable. A handler that throws is
// logged; the other handlers still run.
//   button.onClick.Add(engine::Ref<Shop>(this), [this] { Buy(); });
#include "platform/engine/Scene/Event.h"
#include "platform/ui/Widgets/Selectable.h"

namespace ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    engine::Event<> onClick;

    // Clicks it from code (the same checks as a pointer click).
    void Press();
    void OnPointerClick(PointerEventData& e) override;

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())
};

}  // namespace ui
