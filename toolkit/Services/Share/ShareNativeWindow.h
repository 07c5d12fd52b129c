#pragma once
// The emulated share sheet: shows the title and text; its OK button answers shared, cancel (or
// the close button) not shared.
//   UI::DialogTask shared = ShareNativeWindow::Show("Sewing", "Come and sew!");
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/DialogTask.h"
#include "toolkit/UI/NativeWindow.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::Share {

class ShareNativeWindow : public UI::NativeWindow {
public:
    static constexpr const char* kResource = "ShareNativeWindow";

    // Values of the template.
    engine::Ref<ui::Button> okButton;
    engine::Ref<ui::Button> cancelButton;
    engine::Ref<ui::Label> title;
    engine::Ref<ui::Label> text;

    // Whether the last dialog was closed by its OK button (shared by all of them).
    inline static bool success = false;

    // Opens the dialog with the title and text; the task completes at the end of the frame in
    // which the window is gone, with `success`. Fails (logged) without the template.
    static UI::DialogTask Show(const std::string& title, const std::string& text);
    using NativeWindow::Show;

    BOOST_DESCRIBE_CLASS(ShareNativeWindow, (UI::NativeWindow), (okButton, cancelButton, title, text), (), ())
};

}  // namespace KestruneTools::Share
