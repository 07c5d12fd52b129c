#include "toolkit/core/KRTGameRoot.h"

#include "platform/engine/SceneManager.h"
#include "toolkit/core/FrameRate.h"

namespace KestruneTools {

void KRTGameRoot::Awake() {
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
    FrameRate::Init();
}

void KRTGameRoot::InitOnStart() {
    if (instance()) return;
    engine::SceneObject::Create(kBareRootName).AddComponent<KRTGameRoot>();
}

void KRTGameRoot::InstallStartHook() { engine::SceneManager::AddAfterFirstSceneLoadHook(&KRTGameRoot::InitOnStart); }

}  // namespace KestruneTools
