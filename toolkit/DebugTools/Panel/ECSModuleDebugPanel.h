#pragma once
// Base of the debug panel items of the game framework's modules: they sort between the
// toolkit's items (-1) and the game's (0).
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"

namespace KestruneTools {

class ECSModuleDebugPanel : public KRTModuleDebugPanel {
public:
    float sortPriority() const override { return -0.5f; }
};

}  // namespace KestruneTools
