#pragma once
// Makes the window system's components (the manager, the ready dialogs, their customisations,
// the open-window button and the emulated native windows) and WindowOrientation known to the
// type registry and to templates, with the methods designers bind buttons to by name
// (OnClosePressed, OnYesPressed, OnNoPressed, OnOkSuccessPressed). Registers the canvas UI
// components first.
#include "platform/reflect/Registry.h"

namespace KestruneTools::UI {

void RegisterWindowComponents(reflect::Registry& reg);

}  // namespace KestruneTools::UI
