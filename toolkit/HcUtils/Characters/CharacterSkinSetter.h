#pragma once
// Keeps a character's look (`skin`, a component implementing ISkinSettable) in step with a
// skins controller: before its first frame it shows the controller's skin index and subscribes
// to skin activations, until it is destroyed. Subclasses name the controller (controller());
// the base names none. A controller or skin without its interface leaves the setter inert:
// it never subscribes.
//   class HandSkinSetter : public HcUtils::CharacterSkinSetter {
//       HcUtils::ISkinController* controller() const override { return handSkins; } };
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/HcUtils/Characters/ISkinController.h"
#include "toolkit/HcUtils/Characters/ISkinSettable.h"

#include <boost/describe/class.hpp>

namespace HcUtils {

class CharacterSkinSetter : public engine::Component {
public:
    // Values of the template.
    engine::Ref<engine::Component> skin;  // expected to implement ISkinSettable

    // The controller to follow; looked up again when the setter is destroyed, so a controller
    // that is gone by then (null or another one) is not touched.
    virtual ISkinController* controller() const { return nullptr; }

    ISkinController* skinController() const { return skinController_; }
    // The skin as a settable look; null when it is gone, lacks the interface or the setter is
    // inert.
    ISkinSettable* skinSettable() const;

    // skinSettable.SetSkin(ind).
    void SetSkin(int ind);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ISkinController* skinController_ = nullptr;
    bool hasSkin_ = false;
    engine::EventHandle subscription_;

    BOOST_DESCRIBE_CLASS(CharacterSkinSetter, (engine::Component), (skin), (), ())
};

}  // namespace HcUtils
