/*
 * Sets the parent's active state once, on Awake, from the defines loaded then.
 */
#include "toolkit/core/Build/EnabledWhenDefine.h"

#include "toolkit/core/Build/DefinesSettings.h"

namespace KestruneTools {

void EnabledWhenDefine::Awake() {
    if (engine::SceneObject* p = parent.get()) p->SetActive(DefinesSettings::Exists(define));
}

}  // namespace KestruneTools
