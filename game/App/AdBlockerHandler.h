#pragma once
// Covers a rewarded-video button while no video can be shown: its child "Blocker" is shown
// exactly while BrodixHalcyraManager::IsRevardedAvailable() is false, checked every frame.
// Without such a child it logs "ad blocker not found" at creation and stays idle.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

namespace Brodix {

class AdBlockerHandler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> blocker;  // found at creation

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Brodix
