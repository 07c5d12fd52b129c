#pragma once
// The icon that offers moving on to the next location. Each frame (and before the first) it
// shows whether a change is possible: `canChangeParent` active and `canChangeInLayout` shown
// exactly then, the button interactable exactly then, "x<multiplier>" of the current
// location and of the next one (empty at the last location of a non-looping sequence). Every
// field may be absent; without a locations controller nothing changes. Before its first frame
// the button is bound to OnChangeLocationPressed, which ChangeLocationIcoT<T> implements.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/DisablableLayoutElement.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Locations {

class ChangeLocationIco : public engine::Component {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> canChangeParent;
    engine::Ref<UI::DisablableLayoutElement> canChangeInLayout;
    engine::Ref<ui::Label> currMultiplier;
    engine::Ref<ui::Label> nextMultiplier;
    engine::Ref<ui::Button> changeLocationButton;

    virtual void UpdateView();
    virtual void OnChangeLocationPressed() = 0;

protected:
    void Start() override;
    void Update() override { UpdateView(); }

    BOOST_DESCRIBE_CLASS(ChangeLocationIco, (engine::Component),
                         (canChangeParent, canChangeInLayout, currMultiplier, nextMultiplier, changeLocationButton), (),
                         ())
};

}  // namespace KestruneTools::ECSGame::Locations
