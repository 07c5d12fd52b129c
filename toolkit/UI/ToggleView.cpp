/*
 * A press goes through SetValue, UpdateView and then onValueChanged; the last two read value()
 * again, so they follow what the derived class really stored, even if it refused the change.
 */
#include "toolkit/UI/ToggleView.h"

#include "platform/ui/Widgets/Button.h"

namespace KestruneTools::UI {

void ToggleView::Awake() {
    if (button) button->onClick.Add(engine::Ref<ToggleView>(this), [this] { OnTogglePressed(); });
}

void ToggleView::OnEnable() { UpdateView(); }

void ToggleView::UpdateView() {
    const bool on = value();
    if (onParent) onParent->SetActive(on);
    if (offParent) offParent->SetActive(!on);
}

void ToggleView::OnTogglePressed() {
    SetValue(!value());
    UpdateView();
    onValueChanged.Invoke(value());
}

}  // namespace KestruneTools::UI
