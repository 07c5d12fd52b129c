#pragma once
// A handle `size` (0..1) of its track long, at `value` (0..1) along it; dragging the handle
// moves the value, and onValueChanged reports each change. A scroll view drives one (value
// is its normalised position, size the visible share of its content) and listens to it.
#include "platform/engine/Scene/Event.h"
#include "platform/ui/Widgets/Selectable.h"
#include "platform/ui/Widgets/SlideDirection.h"

namespace ui {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Values of the template.
    engine::Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    float value = 0.0f;
    float size = 0.2f;

    engine::Event<float> onValueChanged;

    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void SetSize(float s);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    glm::vec2 grabOffset_{0.0f};

    BOOST_DESCRIBE_CLASS(Scrollbar, (Selectable), (handleRect, direction, value, size), (), ())
};

}  // namespace ui
