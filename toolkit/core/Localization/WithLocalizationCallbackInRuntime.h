#pragma once
#include "platform/engine/Scene/Component.h"

namespace KestruneTools {

// Base of the components that take part in localization.
class WithLocalizationCallbackInRuntime : public engine::Component {};

}  // namespace KestruneTools
