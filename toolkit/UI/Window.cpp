/*
 * Shows and hides a window through its object's active flag, at once or after a real-time wait.
 * ShowWithDelayFound settles the delay first, then hands the wait to the manager as a routine that
 * ends in the same SetShown as a direct show. A std::exception from getDelay cancels the show.
 */
#include "toolkit/UI/Window.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "toolkit/UI/Windows.h"
#include "toolkit/core/Reflection/TypeNameUtils.h"

#include <cmath>
#include <string>

namespace KestruneTools::UI {
namespace {

// The wait of ShowWithDelay, owned by the manager (a hidden window cannot run routines).
engine::Routine ShowAfterRealSeconds(engine::Ref<Window> window, float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    // The window may be destroyed during the wait; the Ref then gives null and nothing is shown.
    if (Window* w = window.get()) w->SetShown(true);
}

}  // namespace

void Window::OnClosePressed() { SetShown(false); }

bool Window::shown() const { return gameObject().activeSelf(); }

void Window::SetShown(bool value) {
    // Passing this spares a window that is already shown from being switched off and on again.
    if (value && closeOthers) Windows::CloseAllBut(this);
    gameObject().SetActive(value);
}

void Window::ShowWithDelayFound(Window* window, std::function<float(Window&)> getDelay, const std::type_info& type) {
    if (!window) {
        Windows::ReportMissing(type, "show with a delay");
        return;
    }
    Windows* manager = Windows::instance();
    if (!manager) return;  // Get<T> found nothing without one; already reported
    float delay = 0.0f;
    try {
        delay = getDelay ? getDelay(*window) : 0.0f;
    } catch (const std::exception& e) {
        engine::Log::Error("ShowWithDelay<{0}>: the delay could not be worked out: {1}", Utils::SimpleClassName(type),
                           e.what());
        return;
    }
    // Tested apart from the negative case because NaN < 0 is false.
    if (std::isnan(delay)) {
        engine::Log::Error("ShowWithDelay<{0}>: the delay is not a number; the window shows at once",
                           Utils::SimpleClassName(type));
        delay = 0.0f;
    }
    if (delay < 0.0f) delay = 0.0f;
    manager->StartRoutine(ShowAfterRealSeconds(engine::Ref<Window>(window), delay));
}

}  // namespace KestruneTools::UI
