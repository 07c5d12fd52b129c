/*
 * Shows a message in a dialog: picks a template, gets the window from the manager, fills in the
 * text and shows it.
 */
#include "toolkit/UI/MessageWindow.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Resources.h"
#include "toolkit/UI/Windows.h"

namespace KestruneTools::UI {

void MessageWindow::Show(const std::string& message, engine::TemplateAsset windowTemplate) {
    if (!windowTemplate) {
        windowTemplate = engine::Resources::LoadTemplate(DefaultTemplate);
        if (!windowTemplate) {
            engine::Log::Error("MessageWindow: the built-in template \"{0}\" is missing", DefaultTemplate);
            return;
        }
    }
    MessageWindow* window = Windows::Get<MessageWindow>(windowTemplate, false);
    if (!window) {
        Windows::ReportMissing(typeid(MessageWindow), "show");
        return;
    }
    // The text goes in before the window is shown; a template without a label still shows its
    // window.
    if (ui::Label* label = window->message.get()) label->SetText(message);
    window->SetShown(true);
}

}  // namespace KestruneTools::UI
