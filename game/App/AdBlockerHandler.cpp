#include "game/App/AdBlockerHandler.h"

#include "game/App/BrodixHalcyraManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Scene/Transform.h"

namespace Brodix {

void AdBlockerHandler::Awake() {
    if (engine::Transform* child = transform().Find("Blocker")) {
        blocker = &child->gameObject();
    } else {
        engine::Log::Error("ad blocker not found");
    }
}

void AdBlockerHandler::Update() {
    engine::SceneObject* b = blocker.get();
    if (!b) return;
    BrodixHalcyraManager* wrapper = BrodixHalcyraManager::instance();
    // Without the wrapper no video can be asked for, so the blocker covers the button.
    const bool show = !(wrapper && wrapper->IsRevardedAvailable());
    if (b->activeSelf() != show) b->SetActive(show);
}

}  // namespace Brodix
