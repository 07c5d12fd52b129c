/*
 * Enters the money views in the reflection registry, after the render, particle, UI and tween
 * components that their fields refer to.
 */
#include "toolkit/ECSGame/Money/RegisterMoneyViews.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Particles/RegisterParticleComponents.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/ECSGame/Money/HardCurrencyView.h"
#include "toolkit/ECSGame/Money/IncomeMultiplierView.h"
#include "toolkit/ECSGame/Money/MoneySoakEffect.h"
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"
#include "toolkit/UI/Tweens/RegisterTweenComponents.h"

namespace KestruneTools::ECSGame::Player::Money {

void RegisterMoneyViews(reflect::Registry& reg) {
    render::RegisterRenderComponents(reg);
    render::RegisterParticleComponents(reg);
    ui::RegisterUiComponents(reg);
    UI::RegisterTweenComponents(reg);

    const std::string ns = "KestruneTools.ECSGame.Player.Money.";
    reg.Class<PlayerCurrencyView>(ns + "PlayerCurrencyView").Abstract();
    // The abstract base does not go through RegisterComponent, so the types behind its Ref fields,
    // the label and the tween, are collected by a call of their own.
    engine::detail::CollectRefFieldTypes<PlayerCurrencyView>();
    engine::RegisterComponent<PlayerMoneyView>(reg, ns + "PlayerMoneyView").Base<PlayerCurrencyView>();
    // This class lives in the outer ECSGame namespace, so its name is written out instead of being
    // built from ns.
    engine::RegisterComponent<HardCurrencyView>(reg, "KestruneTools.ECSGame.HardCurrencyView").Base<PlayerCurrencyView>();
    engine::RegisterComponent<IncomeMultiplierView>(reg, ns + "IncomeMultiplierView");
    // Entered ahead of MoneySoakEffect, which names it as its base.
    reg.Class<MoneySoakEffectBase>(ns + "MoneySoakEffectBase");
    engine::RegisterComponent<MoneySoakEffect>(reg, ns + "MoneySoakEffect").Base<MoneySoakEffectBase>();
}

}  // namespace KestruneTools::ECSGame::Player::Money
