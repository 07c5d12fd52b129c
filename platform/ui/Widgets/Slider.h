#pragma once
// A value between minValue and maxValue (whole numbers when wholeNumbers) set by pressing or
// dragging along its handle's parent rectangle. fillRect (its anchors span 0 to the value)
// and handleRect (anchored at the value) show it. onValueChanged is raised once per change of
// value, from the pointer or from SetValue; SetValueWithoutNotify is silent.
#include "platform/engine/Scene/Event.h"
#include "platform/ui/Widgets/Selectable.h"
#include "platform/ui/Widgets/SlideDirection.h"

namespace ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Values of the template.
    engine::Ref<RectTransform> fillRect;
    engine::Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;

    engine::Event<float> onValueChanged;

    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& e);

    BOOST_DESCRIBE_CLASS(Slider, (Selectable), (fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value),
                         (), ())
};

}  // namespace ui
