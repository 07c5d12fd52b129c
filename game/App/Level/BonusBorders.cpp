/*
 * Runs the base Awake before deactivating the object, so it is published while hidden.
 */
#include "game/App/Level/BonusBorders.h"

#include "platform/engine/Scene/SceneObject.h"

namespace Brodix {

void BonusBorders::Awake() {
    ComponentHasInstance::Awake();
    gameObject().SetActive(false);
}

}  // namespace Brodix
