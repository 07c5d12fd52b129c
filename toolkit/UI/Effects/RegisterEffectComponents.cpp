/*
 * Registers the effect components by name. The UI components go in first; they include the label
 * and image types that FadeText and AnimatedEffect hold references to.
 */
#include "toolkit/UI/Effects/RegisterEffectComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/UI/Effects/AnimatedEffect.h"
#include "toolkit/UI/Effects/ButtonScale.h"
#include "toolkit/UI/Effects/FadeText.h"
#include "toolkit/UI/Effects/Outlinable.h"
#include "toolkit/UI/Effects/VFXPool.h"
#include "toolkit/UI/Effects/VFXView.h"

namespace KestruneTools::UI {

void RegisterEffectComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    // Templates refer to a component by this string, so changing it breaks the templates that
    // still contain the old one.
    engine::RegisterComponent<FadeText>(reg, "KestruneTools.UI.FadeText");
    engine::RegisterComponent<AnimatedEffect>(reg, "KestruneTools.UI.AnimatedEffect");
    engine::RegisterComponent<ButtonScale>(reg, "KestruneTools.UI.ButtonScale");
    engine::RegisterComponent<VFXView>(reg, "KestruneTools.UI.VFXView");
    engine::RegisterComponent<VFXPool>(reg, "KestruneTools.UI.VFXPool");
    engine::RegisterComponent<Outlinable>(reg, "KestruneTools.UI.Outlinable");
}

}  // namespace KestruneTools::UI
