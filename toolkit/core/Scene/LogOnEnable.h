#pragma once
// Logs "OnEnable" when enabled and "OnDisable" when disabled.
#include "platform/engine/Scene/Component.h"

namespace KestruneTools {

class LogOnEnable : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace KestruneTools
