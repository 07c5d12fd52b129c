#pragma once
// A config editor's value editor: Show re-reads the value and displays it.
#include "toolkit/DebugTools/Panel/DebugControl.h"

namespace KestruneTools {

class IDebugPanelParamEditor {
public:
    virtual ~IDebugPanelParamEditor() = default;
    virtual void Show() = 0;
    // The control the panel's view draws for this editor.
    virtual DebugControl& control() = 0;
};

}  // namespace KestruneTools
