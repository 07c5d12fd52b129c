/*
 * Gathers references to the toggles, scene objects and label that show a subscription's state. The
 * class has no logic of its own, so whoever holds the view fills the label and switches the
 * objects.
 */
#pragma once
// The subscription's state view (active, available, free trial available, remaining time). A
// shell without behaviour.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/Toggle.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::IAP {

class SubscriptionView : public engine::Component {
public:
    engine::Ref<ui::Toggle> activeToggle;
    engine::Ref<ui::Toggle> availableToggle;
    engine::Ref<ui::Toggle> freeAvailableToggle;
    // The parents come in pairs, one for a state and one for its opposite; nothing here keeps the
    // two of a pair exclusive, so the caller sets both.
    engine::Ref<engine::SceneObject> activeParent;
    engine::Ref<engine::SceneObject> notActiveParent;
    engine::Ref<engine::SceneObject> availableParent;
    engine::Ref<engine::SceneObject> notAvailableParent;
    engine::Ref<engine::SceneObject> freeAvailableParent;
    engine::Ref<engine::SceneObject> freeNotAvailableParent;
    engine::Ref<ui::Label> remainingDuration;

    // A new reference must be added to this list as well, or it stays invisible to code that reads
    // the class through Boost.Describe.
    BOOST_DESCRIBE_CLASS(SubscriptionView, (engine::Component),
                         (activeToggle, availableToggle, freeAvailableToggle, activeParent, notActiveParent,
                          availableParent, notAvailableParent, freeAvailableParent, freeNotAvailableParent,
                          remainingDuration),
                         (), ())
};

}  // namespace KestruneTools::IAP
