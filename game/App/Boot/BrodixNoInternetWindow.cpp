/*
 * Turns the connection checker's stored answer into a window on screen and a blocked needle.
 * CheckConnection is the way in for the screen flow; when offline it goes on to
 * ShowNoInternetWindow, and the checker's event later leads through OnConnectionChanged to Close,
 * which undoes the block. The sewing manager is looked up at each use, so with no live level the
 * needle step is skipped.
 */
#include "game/App/Boot/BrodixNoInternetWindow.h"

#include "game/App/Boot/ConnectionChecker.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Resources.h"
#include "toolkit/UI/Windows.h"

namespace Brodix::UI {

void BrodixNoInternetWindow::Awake() {
    Viv3AWindow::Awake();
    ConnectionChecker* checker = ConnectionChecker::instance();
    if (!checker) {
        engine::Log::Error("BrodixNoInternetWindow: no connection checker; the window closes only when asked");
        return;
    }
    // Joined once at creation, not at each show, so a window shown again gathers no second
    // handler.
    checker->ConnectionAvaiable.Add(engine::Ref<BrodixNoInternetWindow>(this),
                                    [this](bool available) { OnConnectionChanged(available); });
}

void BrodixNoInternetWindow::OnConnectionChanged(bool available) {
    // Closing a window that is not shown would free a needle that something else holds.
    if (available && shown()) Close();
}

void BrodixNoInternetWindow::Close() {
    Viv3AWindow::Close();
    if (Sewing::SewingManager* sewing = Sewing::SewingManager::instance()) sewing->UnblockNeedle();
}

bool BrodixNoInternetWindow::CheckConnection() {
    const ConnectionChecker* checker = ConnectionChecker::instance();
    if (!checker) {
        engine::Log::Error("CheckConnection: no connection checker; counted as connected");
        return true;
    }
    // No ping is sent here: this is the last stored result, which is false until a first cycle has
    // reported otherwise.
    if (checker->Available()) return true;
    ShowNoInternetWindow();
    return false;
}

BrodixNoInternetWindow* BrodixNoInternetWindow::ShowNoInternetWindow() {
    BrodixNoInternetWindow* window =
        KestruneTools::UI::Windows::Get<BrodixNoInternetWindow>(engine::Resources::LoadTemplate(kTemplate), true);
    if (!window) {
        KestruneTools::UI::Windows::ReportMissing(typeid(BrodixNoInternetWindow), "show");
        return nullptr;
    }
    window->Show();
    window->SetShown(true);
    // Comes after the null check, so a window that could not be made never leaves the needle
    // blocked with nothing to close.
    if (Sewing::SewingManager* sewing = Sewing::SewingManager::instance()) sewing->BlockNeedle();
    return window;
}

}  // namespace Brodix::UI
