/*
 * On waking, makes the parent object active exactly when the define exists; without a parent
 * nothing happens.
 */
#include "toolkit/core/EnabledWhenDefine.h"

#include "toolkit/core/DefinesSettings.h"

namespace KestruneTools {

void EnabledWhenDefine::Awake() {
    if (engine::SceneObject* p = parent.get()) p->SetActive(DefinesSettings::Exists(define));
}

}  // namespace KestruneTools
