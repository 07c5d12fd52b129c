/*
 * Asks the player whether to take the unlocked skin and acts on the answer. The buttons only
 * record it through ReceiveAnswer; the Asking routine polls `answerReceived` and does all that
 * follows, so hiding, unlocking and changing location happen in one place and in a fixed order.
 */
#include "toolkit/ECSGame/Levels/UnlockProgressSkinWindow.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Levels/MainMenuWindow.h"
#include "toolkit/ECSGame/Skins/ProgressSkinItemView.h"
#include "toolkit/UI/Windows.h"

namespace KestruneTools::ECSGame::Levels {

ProgressSkinController* UnlockProgressSkinWindow::progressSkin() { return Controller::Get<ProgressSkinController>(); }

Locations::WinnableLocationsController* UnlockProgressSkinWindow::levels() {
    return Controller::Get<Locations::WinnableLocationsController>();
}

UnlockProgressSkinWindow* UnlockProgressSkinWindow::Show() {
    const ProgressSkinController* c = progressSkin();
    // A negative index means no skin remains; callers must expect a null result.
    if (!c || c->skinIndToUnlock() < 0) {
        engine::Log::Info("UnlockProgressSkinWindow: no skin is left to unlock");
        return nullptr;
    }
    return UI::Window::Show<UnlockProgressSkinWindow>();
}

void UnlockProgressSkinWindow::ReceiveAnswer(bool value) {
    // The choice is stored before the flag that announces it.
    unlock = value;
    answerReceived = true;
}

void UnlockProgressSkinWindow::Awake() {
    if (ui::Button* free = unlockFreeButton.get()) {
        free->onClick.Add(engine::Ref<UnlockProgressSkinWindow>(this), [this] { ReceiveAnswer(true); });
        free->gameObject().SetActive(true);
    }
    if (engine::SceneObject* ad = unlockButton.get()) ad->SetActive(false);
}

void UnlockProgressSkinWindow::OnEnable() {
    // Reset before the routine starts, otherwise the answer from an earlier showing would end the
    // wait at once.
    answerReceived = false;
    engine::Ref<UnlockProgressSkinWindow> self(this);
    if (UI::Windows* manager = UI::Windows::instance()) manager->StartRoutine(Asking(self));
    else StartRoutine(Asking(self));
}

engine::Routine UnlockProgressSkinWindow::Asking(engine::Ref<UnlockProgressSkinWindow> window) {
    if (!window) co_return;
    const ProgressSkinController* c = progressSkin();
    ProgressSkinItemView::Show(window->ico.get(), window->icoFilled.get(), c ? c->skinIndToUnlock() : -1, 1);
    engine::RoutineWait answered =
        engine::WaitUntil([window] { return !window || window->answerReceived || !window->shown(); });
    co_await answered;
    if (!window || !window->answerReceived) co_return;
    // Copied out first, so the steps below use the answer as it stood when the wait ended.
    const bool take = window->unlock;
    window->SetShown(false);
    // The skin is settled before the location changes and the menu appears.
    if (ProgressSkinController* skins = progressSkin()) skins->UnlockOrLooseSkin(take);
    if (auto* l = levels()) l->ChangeLocation();
    MainMenuWindow::Show();
}

}  // namespace KestruneTools::ECSGame::Levels
