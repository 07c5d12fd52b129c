#pragma once
// A ready dialog that asks a yes/no question and answers it asynchronously. Its template binds
// the yes button to OnYesPressed, the no button to OnNoPressed and any close button to
// OnClosePressed.
//   DialogTask answer = YesNoWindow::Show("Restart the level?", tmpl);
//   co_await answer.Wait();  if (answer.result()) Restart();
// The answer is reset to "no" each time a question opens, so a window dismissed without an
// answer (a close button, another window that closes it) answers false, never a yes given to
// an earlier question.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/DialogTask.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::UI {

class YesNoWindow : public Window {
public:
    // Values of the template.
    engine::Ref<ui::Label> question;  // the rich-text label the question goes into (may be absent)

    // State others read.
    bool yes = false;  // the answer given to the current question

    // The manager's YesNoWindow (exactly this class) or a copy of `windowTemplate` gets the
    // question, a fresh "no" answer, and is shown. The task completes at the end of the frame
    // in which the window is hidden (or destroyed: false), with `yes`. Fails (logged) when
    // there is no window to ask with.
    static DialogTask Show(const std::string& question, const engine::TemplateAsset& windowTemplate);

    // Designers bind the buttons to these: answer, then hide.
    void OnYesPressed();
    void OnNoPressed();

    BOOST_DESCRIBE_CLASS(YesNoWindow, (Window), (question, yes), (), ())
};

}  // namespace KestruneTools::UI
