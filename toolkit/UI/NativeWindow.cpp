/*
 * Creates emulated system dialogs from templates and ties their buttons to closing. The static
 * Show builds the object and calls the virtual Show, which binds the close button; AskOkCancel
 * adds a prompt whose task finishes when the window is gone.
 */
#include "toolkit/UI/NativeWindow.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "toolkit/UI/ButtonClicks.h"

namespace KestruneTools::UI {

NativeWindow* NativeWindow::Show(const std::string& path) {
    const std::string name = Folder + path;
    engine::TemplateAsset tmpl = engine::Resources::LoadTemplate(name);
    if (!tmpl) {
        engine::Log::Error("NativeWindow: the built-in template \"{0}\" is missing", name);
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(tmpl);
    if (!object) return nullptr;  // logged by Instantiate
    auto* window = object->GetComponent<NativeWindow>();
    if (!window) {
        engine::Log::Error("NativeWindow: the template \"{0}\" holds no native window on its top object", name);
        // The copy is already in the scene, so it has to be removed before giving up.
        engine::Destroy(object);
        return nullptr;
    }
    window->Show();
    return window;
}

void NativeWindow::Show() {
    if (ui::Button* button = close.get()) ButtonClicks::Bind(*button, *this, [this] { OnClosePressed(); });
}

void NativeWindow::OnClosePressed() { Close(); }

void NativeWindow::Close() { engine::Destroy(&gameObject()); }

DialogTask NativeWindow::AskOkCancel(ui::Button* ok, ui::Button* cancel, bool& answer) {
    engine::Ref<NativeWindow> ref(this);
    // The pointer is kept by the OK handler and the task, which reads it after the window has
    // gone, so the caller's bool must live until then.
    bool* result = &answer;
    if (ok)
        ok->onClick.Add(ref, [ref, result] {
            *result = true;
            if (ref) ref->Close();
        });
    if (cancel)
        cancel->onClick.Add(ref, [ref] {
            if (ref) ref->Close();
        });
    answer = false;
    DialogTask task = DialogTask::Pending();
    // Only OK writes true, so Cancel, the close button or any other end of the window completes
    // with false.
    task.CompleteWhenClosed([ref] { return static_cast<bool>(ref); }, [result] { return *result; });
    return task;
}

}  // namespace KestruneTools::UI
