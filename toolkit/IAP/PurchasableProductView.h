#pragma once
// The view of one product of the switched-off purchase module (title, description, price,
// purchase button, the look while a purchase runs). A shell without behaviour; the game's
// no-ads offer view derives from it.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Label.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::IAP {

class PurchasableProductView : public engine::Component {
public:
    engine::Ref<ui::Label> title;
    engine::Ref<ui::Label> description;
    engine::Ref<ui::Label> price;
    engine::Ref<ui::Button> purchase;
    engine::Ref<engine::SceneObject> inProgress;

    BOOST_DESCRIBE_CLASS(PurchasableProductView, (engine::Component), (title, description, price, purchase, inProgress),
                         (), ())
};

}  // namespace KestruneTools::IAP
