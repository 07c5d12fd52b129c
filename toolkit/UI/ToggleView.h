#pragma once
// Base of the on/off switches of the settings screens (music, sound, vibration): it shows a
// value it does not keep. The derived class owns the value (a stored preference, a sound
// manager's switch) through value() / SetValue(), so every enable shows the current stored
// state. A press on `button` flips the value, shows it and raises onValueChanged with the
// value read back. `onParent` is active while the value is on, `offParent` while it is off;
// each may be absent.
//   class MusicSwitch : public ToggleView { bool value() const override; void SetValue(bool) override; };
// A derived switch is registered with .Base<KestruneTools::UI::ToggleView>() so that its
// templates carry these fields.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace ui {
class Button;
}

namespace KestruneTools::UI {

class ToggleView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Button> button;
    engine::Ref<engine::SceneObject> onParent;
    engine::Ref<engine::SceneObject> offParent;

    // Events.
    engine::Event<bool> onValueChanged;  // after a press, with the new value

    virtual bool value() const = 0;
    virtual void SetValue(bool value) = 0;

    // onParent active = value, offParent active = not value.
    void UpdateView();
    virtual void OnTogglePressed();

protected:
    // A derived class that overrides these calls the base's first.
    void Awake() override;
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(ToggleView, (engine::Component), (button, onParent, offParent), (), ())
};

}  // namespace KestruneTools::UI
