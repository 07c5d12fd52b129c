#pragma once
// Logs "hi" when enabled and "bye" when disabled: a quick check that an object is live.
#include "platform/engine/Scene/Component.h"

namespace KestruneTools {

class CallOnEnable : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace KestruneTools
