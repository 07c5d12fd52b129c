/*
 * Writes one fixed info line to the log per enable or disable.
 */
#include "toolkit/core/Scene/CallOnEnable.h"

#include "platform/base/Log.h"

namespace KestruneTools {

void CallOnEnable::OnEnable() { engine::Log::Info("hi"); }
void CallOnEnable::OnDisable() { engine::Log::Info("bye"); }

}  // namespace KestruneTools
