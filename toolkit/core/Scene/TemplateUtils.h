#pragma once
// Editor-side operations on object templates; in the running game there is no template editor,
// so they answer as with nothing open and change nothing.
#include "platform/engine/Scene/Component.h"

namespace KestruneTools {

class TemplateUtils {
public:
    static bool IsTemplateOpening() { return false; }
    static engine::SceneObject* openedTemplate() { return nullptr; }
    static void SetTemplateDirty() {}
    // An editor-time generator's helper; nothing is built in the running game.
    template <class T>
    static T* InstantiateTemplate(T* /*template_*/, engine::Transform* /*parent*/) {
        return nullptr;
    }
};

}  // namespace KestruneTools
