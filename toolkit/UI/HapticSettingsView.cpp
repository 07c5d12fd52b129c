#include "toolkit/UI/HapticSettingsView.h"

#include "toolkit/Services/Vibration.h"

namespace KestruneTools::UI {

bool HapticSettingsView::value() const { return Vibration::on(); }

void HapticSettingsView::SetValue(bool value) { Vibration::SetOn(value); }

}  // namespace KestruneTools::UI
