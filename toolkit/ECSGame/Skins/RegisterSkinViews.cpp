/*
 * Registers the skin views with the type registry, from shared parts to concrete components. The
 * window, widget and particle components come first, since the skin views hold references to such
 * types or derive from them. Each family then goes in from its abstract base, through the per-tag
 * template classes, to the components that templates can use.
 */
#include "toolkit/ECSGame/Skins/RegisterSkinViews.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Particles/RegisterParticleComponents.h"
#include "toolkit/ECSGame/Skins/MoneySkinItemView.h"
#include "toolkit/ECSGame/Skins/MoneySkinTabView.h"
#include "toolkit/ECSGame/Skins/ProgressSkinItemView.h"
#include "toolkit/ECSGame/Skins/ProgressSkinTabView.h"
#include "toolkit/ECSGame/Skins/ScrollArrowsView.h"
#include "toolkit/ECSGame/Skins/SkinsWindow.h"
#include "toolkit/UI/RegisterWidgetComponents.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools::ECSGame {

void RegisterSkinViews(reflect::Registry& reg) {
    UI::RegisterWindowComponents(reg);
    UI::RegisterWidgetComponents(reg);
    render::RegisterParticleComponents(reg);

    const std::string ns = "KestruneTools.ECSGame.";
    reg.Class<SkinItemView>(ns + "SkinItemView").Abstract();
    // Called by hand for the abstract base, which does not go through RegisterComponent; the same
    // is done for SkinsTabView below.
    engine::detail::CollectRefFieldTypes<SkinItemView>();
    // The tag type is part of the registered name: this one reads
    // "KestruneTools.ECSGame.SkinItemView<KestruneTools.ECSGame.MoneySkin>".
    reg.Class<SkinItemViewT<MoneySkin>>(ns + "SkinItemView<" + ns + "MoneySkin>").Base<SkinItemView>().Abstract();
    reg.Class<SkinItemViewT<ProgressSkin>>(ns + "SkinItemView<" + ns + "ProgressSkin>").Base<SkinItemView>().Abstract();
    // ActivateSkin is registered by name on each concrete item. The pointer is to the virtual base
    // method, so a call through it reaches an override if there is one.
    engine::RegisterComponent<MoneySkinItemView>(reg, ns + "MoneySkinItemView")
        .Base<SkinItemViewT<MoneySkin>>()
        .Method("ActivateSkin", &SkinItemView::ActivateSkin);
    engine::RegisterComponent<ProgressSkinItemView>(reg, ns + "ProgressSkinItemView")
        .Base<SkinItemViewT<ProgressSkin>>()
        .Method("ActivateSkin", &SkinItemView::ActivateSkin);

    reg.Class<SkinsTabView>(ns + "SkinsTabView").Abstract();
    engine::detail::CollectRefFieldTypes<SkinsTabView>();
    reg.Class<SkinsTabViewT<MoneySkin>>(ns + "SkinsTabView<" + ns + "MoneySkin>").Base<SkinsTabView>().Abstract();
    reg.Class<SkinsTabViewT<ProgressSkin>>(ns + "SkinsTabView<" + ns + "ProgressSkin>").Base<SkinsTabView>().Abstract();
    // Base names the direct parent only; the link from there to SkinsTabView was registered above.
    engine::RegisterComponent<MoneySkinTabView>(reg, ns + "MoneySkinTabView")
        .Base<SkinsTabViewT<MoneySkin>>()
        .Method("OnUnlockRandomSkinPressed", &MoneySkinTabView::OnUnlockRandomSkinPressed);
    engine::RegisterComponent<ProgressSkinTabView>(reg, ns + "ProgressSkinTabView").Base<SkinsTabViewT<ProgressSkin>>();
    engine::RegisterComponent<ScrollArrowsView>(reg, ns + "ScrollArrowsView");
    engine::RegisterComponent<SkinsWindow>(reg, ns + "SkinsWindow").Base<UI::Window>();
}

}  // namespace KestruneTools::ECSGame
