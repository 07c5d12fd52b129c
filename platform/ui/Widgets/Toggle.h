#pragma once
// An on/off selectable: a click flips isOn (unless its group forbids switching the last one
// off) and raises onValueChanged with the new value, once per change. `graphic` (the check
// mark) shows while on. Setting isOn from code goes through SetIsOn, which raises the event
// too; SetIsOnWithoutNotify does not.
#include "platform/engine/Scene/Event.h"
#include "platform/ui/Widgets/Selectable.h"
#include "platform/ui/Widgets/ToggleGroup.h"

namespace ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Values of the template.
    bool isOn = false;
    engine::Ref<Graphic> graphic;
    engine::Ref<ToggleGroup> group;

    engine::Event<bool> onValueChanged;

    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* newGroup);
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool sendCallback);
    void ShowGraphic();
    ToggleGroup* registeredIn_ = nullptr;

    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (isOn, graphic, group), (), ())
};

}  // namespace ui
