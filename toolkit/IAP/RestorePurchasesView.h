#pragma once
// The restore-purchases view of the switched-off purchase module (its button and the looks for
// manual and automatic restoring). A shell without behaviour.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::IAP {

class RestorePurchasesView : public engine::Component {
public:
    engine::Ref<ui::Button> button;
    engine::Ref<engine::SceneObject> manualParent;
    engine::Ref<engine::SceneObject> automaticParent;

    BOOST_DESCRIBE_CLASS(RestorePurchasesView, (engine::Component), (button, manualParent, automaticParent), (), ())
};

}  // namespace KestruneTools::IAP
