#pragma once
// A list of product views of the shown product kinds, copied from a product view template under
// `parent`. A shell without behaviour.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Transform.h"
#include "toolkit/IAP/ProductType.h"
#include "toolkit/IAP/PurchasableProductView.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace KestruneTools::IAP {

class ProductTypesView : public engine::Component {
public:
    std::vector<ProductType> shownTypes;
    engine::Ref<PurchasableProductView> template_;
    engine::Ref<engine::Transform> parent;

    BOOST_DESCRIBE_CLASS(ProductTypesView, (engine::Component), (shownTypes, template_, parent), (), ())
};

}  // namespace KestruneTools::IAP
