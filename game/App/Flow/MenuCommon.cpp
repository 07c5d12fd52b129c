/*
 * Stateless helpers that look up the shared views, the game root and the event system on each
 * call, so nothing is cached between screens. A view that does not exist is passed over.
 */
#include "game/App/Flow/MenuCommon.h"

#include "game/App/Level/BrodixHomeButton.h"
#include "game/App/Level/BrodixSettingsButton.h"
#include "game/App/Level/UISpark.h"
#include "game/App/Skins/LineSkinController.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"

namespace Brodix::UI {

namespace {
// Takes the result of an instance() lookup directly; a null component is skipped, so callers need
// no check of their own.
template <class T>
void ShowObject(T* component, bool show) {
    if (component) component->gameObject().SetActive(show);
}
}  // namespace

void MenuCommon::ShowSettingsOrHome(bool home) {
    ShowObject(BrodixSettingsButton::instance(), !home);
    ShowObject(BrodixHomeButton::instance(), home);
}

void MenuCommon::ShowCoinCounter() { ShowObject(KestruneTools::ECSGame::Player::Money::PlayerMoneyView::instance(), true); }

void MenuCommon::ShowSkinMarkers(const engine::Ref<engine::SceneObject>& available, const engine::Ref<UISpark>& spark) {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    // Without a game root or a skin controller both markers are switched off, not left as they
    // were.
    const LineSkinController* skins = root ? root->Get<LineSkinController>() : nullptr;
    if (available) available->SetActive(skins && skins->AnyNotShownAvailable());
    if (spark) spark->gameObject().SetActive(skins && skins->HasSkinsToBuy());
}

// True for as long as a finger or the left button stays down, not just in the frame it went down.
bool MenuCommon::AnyTouchDown() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }

// Without a current event system the answer is false, even while a pointer is down. One finger
// over the UI is enough.
bool MenuCommon::AnyTouchOverUi() {
    const ui::EventSystem* events = ui::EventSystem::current();
    if (!events) return false;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (events->IsPointerOverGameObject(engine::Input::GetTouch(i).fingerId)) return true;
    return engine::Input::GetMouseButton(0) && events->IsPointerOverGameObject(-1);
}

}  // namespace Brodix::UI
