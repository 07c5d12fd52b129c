/*
 * Keeps no state: the engine's target frame rate is the setting, so a target of 120 reads as off.
 */
#include "toolkit/Audio/HighFPSSettingsView.h"

#include "platform/engine/Scene/Application.h"

namespace KestruneTools::UI {

bool HighFPSSettingsView::value() const { return engine::Application::targetFrameRate() == 60; }

void HighFPSSettingsView::SetValue(bool value) { engine::Application::SetTargetFrameRate(value ? 60 : 30); }

}  // namespace KestruneTools::UI
