/*
 * Writes the name of the enable or disable callback to the log.
 */
#include "toolkit/core/Scene/LogOnEnable.h"

#include "platform/base/Log.h"

namespace KestruneTools {

void LogOnEnable::OnEnable() { engine::Log::Info("OnEnable"); }
void LogOnEnable::OnDisable() { engine::Log::Info("OnDisable"); }

}  // namespace KestruneTools
