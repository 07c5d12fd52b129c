#pragma once
#include "platform/engine/Scene/Component.h"

namespace KestruneTools {

// Marks a text whose font follows the language.
class LocalizableFontView : public engine::Component {};

}  // namespace KestruneTools
