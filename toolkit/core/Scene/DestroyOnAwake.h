#pragma once
// Destroys its own scene object (with its children) as soon as it is created.
#include "platform/engine/Scene/Component.h"

namespace KestruneTools {

class DestroyOnAwake : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace KestruneTools
