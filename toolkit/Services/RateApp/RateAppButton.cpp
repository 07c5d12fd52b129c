/*
 * Turns a click into a call of OnRatePressed, which is virtual, so a subclass's override is what a
 * click runs.
 */
#include "toolkit/Services/RateApp/RateAppButton.h"

#include "toolkit/Services/RateApp/RateApp.h"

namespace KestruneTools {

void RateAppButton::Awake() {
    if (ui::Button* b = button.get()) b->onClick.Add(engine::Ref<RateAppButton>(this), [this] { OnRatePressed(); });
}

void RateAppButton::OnRatePressed() {
    RateApp::Open();
    onPressed.Invoke();
}

}  // namespace KestruneTools
