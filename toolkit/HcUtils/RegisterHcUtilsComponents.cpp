/*
 * Fills the registry with this toolkit's components under names that start with "HcUtils.". It
 * first runs the registrations of the theme, camera, character and tween groups, then adds its own
 * classes, so one call covers them all.
 */
#include "toolkit/HcUtils/RegisterHcUtilsComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/HcUtils/AdButtonBlocker.h"
#include "toolkit/HcUtils/BrodixAdButtonBlocker.h"
#include "toolkit/HcUtils/Cameras/RegisterCameraComponents.h"
#include "toolkit/HcUtils/Characters/RegisterCharacterComponents.h"
#include "toolkit/HcUtils/ObjectSelector.h"
#include "toolkit/HcUtils/Themes/RegisterThemeComponents.h"
#include "toolkit/HcUtils/TweenJiggle.h"
#include "toolkit/HcUtils/TweenSpinning.h"
#include "toolkit/UI/Tweens/RegisterTweenComponents.h"

namespace HcUtils {

void RegisterHcUtilsComponents(reflect::Registry& reg) {
    RegisterThemeComponents(reg);
    RegisterCameraComponents(reg);
    RegisterCharacterComponents(reg);
    KestruneTools::UI::RegisterTweenComponents(reg);
    const std::string ns = "HcUtils.";
    engine::RegisterComponent<ObjectSelector>(reg, ns + "ObjectSelector");
    // Base names the parent class; the tween group is registered above, ahead of these two
    // children of TweenInTime.
    engine::RegisterComponent<TweenJiggle>(reg, ns + "TweenJiggle").Base<KestruneTools::UI::TweenInTime>();
    engine::RegisterComponent<TweenSpinning>(reg, ns + "TweenSpinning").Base<KestruneTools::UI::TweenInTime>();
    // Stays before BrodixAdButtonBlocker, which names this class as its base.
    engine::RegisterComponent<AdButtonBlocker>(reg, ns + "AdButtonBlocker");
    engine::RegisterComponent<BrodixAdButtonBlocker>(reg, ns + "BrodixAdButtonBlocker").Base<AdButtonBlocker>();
}

}  // namespace HcUtils
