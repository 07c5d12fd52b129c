#pragma once
// The view of one subscription product: a product view with its duration. A shell.
#include "toolkit/IAP/PurchasableProductView.h"

namespace KestruneTools::IAP {

class SubscriptionProductView : public PurchasableProductView {
public:
    engine::Ref<ui::Label> duration;

    BOOST_DESCRIBE_CLASS(SubscriptionProductView, (PurchasableProductView), (duration), (), ())
};

}  // namespace KestruneTools::IAP
