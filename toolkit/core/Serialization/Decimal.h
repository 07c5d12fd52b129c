#pragma once
// The save format's 128-bit decimal kind; one type shared with the type registry.
#include "platform/reflect/Decimal.h"

namespace KestruneTools {

using Decimal = reflect::Decimal;

}  // namespace KestruneTools
