/*
 * Passes reads and writes straight to Haptic; this class keeps no copy.
 */
#include "toolkit/UI/HapticSettingsView.h"

#include "toolkit/Services/Haptic.h"

namespace KestruneTools::UI {

bool HapticSettingsView::value() const { return Haptic::on(); }

void HapticSettingsView::SetValue(bool value) { Haptic::SetOn(value); }

}  // namespace KestruneTools::UI
