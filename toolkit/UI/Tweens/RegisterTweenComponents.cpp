/*
 * Registers the platform's UI components, then the shared base TweenInTime, then the concrete
 * tweens that name it as their base.
 */
#include "toolkit/UI/Tweens/RegisterTweenComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/UI/Tweens/TransformRotation.h"
#include "toolkit/UI/Tweens/TweenColor.h"
#include "toolkit/UI/Tweens/TweenRotation.h"
#include "toolkit/UI/Tweens/TweenScale.h"
#include "toolkit/UI/Tweens/TweenShake.h"

namespace KestruneTools::UI {

void RegisterTweenComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    // Comes before the tweens whose Base call refers to it. Being abstract, it is registered as a
    // plain class, not through RegisterComponent as the concrete tweens are.
    reg.Class<TweenInTime>("KestruneTools.UI.TweenInTime").Abstract();
    engine::RegisterComponent<TweenColor>(reg, "KestruneTools.UI.TweenColor").Base<TweenInTime>();
    engine::RegisterComponent<TweenRotation>(reg, "KestruneTools.UI.TweenRotation").Base<TweenInTime>();
    engine::RegisterComponent<TweenScale>(reg, "KestruneTools.UI.TweenScale").Base<TweenInTime>();
    engine::RegisterComponent<TransformRotation>(reg, "KestruneTools.UI.TransformRotation").Base<TweenInTime>();
    engine::RegisterComponent<TweenShake>(reg, "KestruneTools.UI.TweenShake").Base<TweenInTime>();
}

}  // namespace KestruneTools::UI
