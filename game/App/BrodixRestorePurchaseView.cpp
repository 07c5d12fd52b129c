/*
 * Hides the button's object in Awake and turns a press into RestorePurchases on the manager; with
 * no manager in the scene the press only logs an error.
 */
#include "game/App/BrodixRestorePurchaseView.h"

#include "game/App/BrodixHalcyraManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"

namespace Brodix {

void BrodixRestorePurchaseView::Awake() { gameObject().SetActive(false); }

void BrodixRestorePurchaseView::OnClick() {
    if (BrodixHalcyraManager* wrapper = BrodixHalcyraManager::instance()) {
        wrapper->RestorePurchases();
    } else {
        engine::Log::Error("restore button pressed with no SDK wrapper in the scene");
    }
}

}  // namespace Brodix
