/*
 * Copies the engine's device string into the field once per frame, unconditionally.
 */
#include "toolkit/DebugTools/Panel/DebugShowDeviceModel.h"

#include "platform/engine/Scene/Application.h"

namespace KestruneTools {

void DebugShowDeviceModel::Update() { deviceModel = engine::Application::deviceModel(); }

}  // namespace KestruneTools
