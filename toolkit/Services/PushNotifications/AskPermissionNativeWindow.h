#pragma once
// The emulated "allow notifications?" prompt: OK answers yes, cancel (or the close button)
// answers no. Nothing asks for it in this game: notification permission always reads granted.
//   UI::DialogTask allowed = AskPermissionNativeWindow::Open();
//   co_await allowed.Wait();
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/DialogTask.h"
#include "toolkit/UI/NativeWindow.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::PushNotifications {

class AskPermissionNativeWindow : public UI::NativeWindow {
public:
    static constexpr const char* kResource = "AskPermissionNativeWindow";

    // Values of the template.
    engine::Ref<ui::Button> okButton;
    engine::Ref<ui::Button> cancelButton;

    // Whether the last prompt was closed by its OK button (shared by all of them).
    inline static bool success = false;

    // Opens the prompt (the native window's static Show; named apart from the instance's
    // Show()); the task completes at the end of the frame in which the window is gone, with
    // `success`. Fails (logged) without the template.
    static UI::DialogTask Open();

    BOOST_DESCRIBE_CLASS(AskPermissionNativeWindow, (UI::NativeWindow), (okButton, cancelButton), (), ())
};

}  // namespace KestruneTools::PushNotifications
