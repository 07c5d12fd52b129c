/*
 * Drives the rate-us window with two routines. Showing starts on each enable, clears the flags of
 * the last showing, counts this one and lights the stars. Rating starts from the rate button,
 * opens the store page and keeps the window up until the focus is back. Both look up the
 * controller when they need it and carry on without one, so the window still works but nothing is
 * recorded.
 */
#include "game/App/RateUs/BrodixRateAppWindow.h"

#include "game/App/RateUs/BrodixRateAppController.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "toolkit/Services/RateApp/RateApp.h"
#include "toolkit/UI/Windows.h"

namespace Brodix::UI {

BrodixRateAppController* BrodixRateAppWindow::Controller() {
    return KestruneTools::ECSGame::Controller::Get<BrodixRateAppController>();
}

BrodixRateAppWindow* BrodixRateAppWindow::ShowIfDue() {
    BrodixRateAppController* controller = Controller();
    if (!controller) {
        engine::Log::Error("rate-us: no rate-us controller; the request is not shown");
        return nullptr;
    }
    // Asked before the template is loaded, so a request that is not due costs no window.
    if (!controller->IsRateUsToShow()) return nullptr;
    auto* window =
        KestruneTools::UI::Windows::Get<BrodixRateAppWindow>(engine::Resources::LoadTemplate(kTemplate), true);
    if (!window) {
        KestruneTools::UI::Windows::ReportMissing(typeid(BrodixRateAppWindow), "show");
        return nullptr;
    }
    // Nothing is counted here: enabling the window starts Showing, which calls StateAsShown. Going
    // through TryShowRateUs as well would count one showing twice.
    window->Show();
    return window;
}

void BrodixRateAppWindow::SetFocusSource(const IFocusSource* source) { focusSource_ = source; }

bool BrodixRateAppWindow::hasFocus() {
    return focusSource_ ? focusSource_->hasFocus() : engine::Application::isFocused();
}

void BrodixRateAppWindow::Start() {
    Viv3AWindow::Start();
    for (auto& star : stars)
        if (star) star->SetActive(false);
    engine::Ref<BrodixRateAppWindow> self(this);
    if (rateButton) rateButton->onClick.Add(self, [this] { Rate(); });
    if (closeButton) closeButton->onClick.Add(self, [this] { CloseButtonPressed(); });
}

void BrodixRateAppWindow::OnEnable() {
    Viv3AWindow::OnEnable();
    StartRoutine(Showing());
}

void BrodixRateAppWindow::Show() { SetShown(true); }

void BrodixRateAppWindow::Close() { Viv3AWindow::Close(); }

engine::Routine BrodixRateAppWindow::Showing() {
    // A window shown again still holds the flags of its last showing; without this reset Rate
    // would ignore the button.
    accepted_ = false;
    buttonPressed = false;
    if (BrodixRateAppController* controller = Controller()) {
        controller->StateAsShown();
    } else {
        engine::Log::Error("rate-us window shown without a rate-us controller: the showing is not counted");
    }
    for (auto& star : stars)
        if (star) star->SetActive(false);
    co_await engine::EndOfFrame();
    // An empty slot lights nothing but still takes its pause. With five stars the last one lights
    // about 0.4 s after the first.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) stars[i]->SetActive(true);
        co_await engine::WaitSeconds(0.1f);
    }
}

void BrodixRateAppWindow::CloseButtonPressed() {
    // Set before closing, so a rate press that arrives afterwards is ignored by Rate.
    buttonPressed = true;
    Close();
}

void BrodixRateAppWindow::Rate() {
    if (buttonPressed) return;
    StartRoutine(Rating());
}

engine::Routine BrodixRateAppWindow::Rating() {
    accepted_ = true;
    buttonPressed = true;
    KestruneTools::RateApp::Open();
    // Right after Open the game may still have the focus, and an immediate check could take that
    // for the player's return.
    co_await engine::WaitSeconds(1.0f);
    if (!hasFocus()) {
        engine::Log::Info("RateApp Awaiting Focus");
        co_await engine::WaitUntil([] { return hasFocus(); });
    }
    engine::Log::Info("Application focused after a RateApp");
    // Replaces the count that this showing raised: showTimes goes, for instance, from 0 to 1 in
    // Showing and to -1 here.
    if (BrodixRateAppController* controller = Controller()) controller->NeverShowAgain();
    Close();
}

}  // namespace Brodix::UI
