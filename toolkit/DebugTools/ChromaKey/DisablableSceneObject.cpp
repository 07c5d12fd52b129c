/*
 * Enters the object in its group on waking and takes it out on destruction.
 */
#include "toolkit/DebugTools/ChromaKey/DisablableSceneObject.h"

#include "toolkit/DebugTools/ChromaKey/DebugDisablerToggleView.h"

namespace KestruneTools::DebugTools {

void DisablableSceneObject::Awake() {
    // Remembered because a later rename would make Remove look in the wrong group.
    registeredAs_ = groupName();
    registered_ = true;
    DebugDisablerToggleView::Add(registeredAs_, gameObject());
}

void DisablableSceneObject::OnDestroy() {
    if (registered_) DebugDisablerToggleView::Remove(registeredAs_, gameObject());
    registered_ = false;
}

}  // namespace KestruneTools::DebugTools
