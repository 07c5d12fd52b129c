#pragma once
// An emulated operating-system dialog (purchase confirmations, permission and rating prompts,
// ads): its own object tree with its own canvas, instantiated at the top of the scene from a
// built-in template by Show(path) and destroyed by Close(). The window manager does not list
// native windows; every Show(path) makes a new one.
//   auto* w = NativeWindow::Show("RestorePurchasesNativeWindow");  // templates/NativeWindows/...
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/DialogTask.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::UI {

class NativeWindow : public engine::Component {
public:
    // The folder of the built-in native window templates.
    static constexpr const char* Folder = "templates/NativeWindows/";

    // Values of the template.
    engine::Ref<ui::Button> close;  // may be absent

    // Instantiates "templates/NativeWindows/<path>" at the top of the scene and calls its
    // Show(). Null (logged) when the template is missing or its top object has no native window.
    static NativeWindow* Show(const std::string& path);

    // Binds the close button (when set) to OnClosePressed.
    virtual void Show();
    // Close().
    virtual void OnClosePressed();
    // Destroys the window's object (at the end of the frame).
    virtual void Close();

protected:
    // An OK / cancel prompt on this window: `answer` starts false, OK sets it true, both
    // buttons (either may be absent) close the window, and the task completes with `answer`
    // once the window is gone, however it was closed.
    DialogTask AskOkCancel(ui::Button* ok, ui::Button* cancel, bool& answer);

    void Update() override {}

    BOOST_DESCRIBE_CLASS(NativeWindow, (engine::Component), (close), (), ())
};

}  // namespace KestruneTools::UI
