/*
 * Registers the purchase views, and the enum one of them uses, under names that start with
 * "KestruneTools.IAP.". The UI components come first because the views refer to labels and
 * buttons.
 */
#include "toolkit/IAP/RegisterIAPComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/IAP/ProductTypesView.h"
#include "toolkit/IAP/RestorePurchasesView.h"
#include "toolkit/IAP/SubscriptionProductView.h"
#include "toolkit/IAP/SubscriptionView.h"

namespace KestruneTools::IAP {

void RegisterIAPComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    const std::string ns = "KestruneTools.IAP.";
    // Comes before ProductTypesView, whose `shownTypes` is a list of this enum.
    reg.Enum<ProductType>(ns + "ProductType");
    // Precedes SubscriptionProductView, which names it as base, and ProductTypesView, whose
    // `template_` refers to it.
    engine::RegisterComponent<PurchasableProductView>(reg, ns + "PurchasableProductView");
    engine::RegisterComponent<SubscriptionProductView>(reg, ns + "SubscriptionProductView").Base<PurchasableProductView>();
    engine::RegisterComponent<SubscriptionView>(reg, ns + "SubscriptionView");
    engine::RegisterComponent<RestorePurchasesView>(reg, ns + "RestorePurchasesView");
    engine::RegisterComponent<ProductTypesView>(reg, ns + "ProductTypesView");
}

}  // namespace KestruneTools::IAP
