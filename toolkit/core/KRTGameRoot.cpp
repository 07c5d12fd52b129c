/*
 * Publishes the waking root, keeps its object across scene loads and then sets the frame rate; the
 * start hook supplies a root when none is live.
 */
#include "toolkit/core/KRTGameRoot.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/SceneManager.h"
#include "toolkit/core/Time/FrameRate.h"

namespace KestruneTools {

void KRTGameRoot::Awake() {
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
    FrameRate::Init();
    // Logged after FrameRate::Init so that the line shows the rate now in force.
    engine::Log::Info("toolkit root on \"{0}\", target frame rate {1}", gameObject().name(),
                      engine::Application::targetFrameRate());
}

void KRTGameRoot::InitOnStart() {
    if (instance()) return;
    engine::SceneObject::Create(kBareRootName).AddComponent<KRTGameRoot>();
}

void KRTGameRoot::InstallStartHook() { engine::SceneManager::AddAfterFirstSceneLoadHook(&KRTGameRoot::InitOnStart); }

}  // namespace KestruneTools
