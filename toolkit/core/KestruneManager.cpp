#include "toolkit/core/KestruneManager.h"

namespace KestruneTools {

void KestruneManager::Awake() {
    KestruneManager* live = instance();
    // Checked before the base Awake runs; a duplicate returns early and so never reaches the base
    // or DontDestroyOnLoad.
    if (live && live != this) {
        engine::Destroy(&gameObject());
        return;
    }
    ComponentHasInstance::Awake();
    engine::DontDestroyOnLoad(&gameObject());
}

}  // namespace KestruneTools
