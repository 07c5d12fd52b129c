/*
 * Hands over from the boot scene to the main scene once the publisher SDK is ready. Awake
 * subscribes, OnPellumoInitialized starts the load, and OnSceneLoaded retires the loader's object.
 * A subscription id of 0 means none is held, which lets both the handler and OnDestroy release it
 * without doing so twice.
 */
#include "game/App/Boot/Loader.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/services/PublisherSdk.h"

void Loader::Awake() {
    initSubscription_ = services::PublisherSdk::Get().OnInitFinished({this, [this] { OnPellumoInitialized(); }});
}

void Loader::OnDestroy() {
    if (initSubscription_ != 0) services::PublisherSdk::Get().Unsubscribe(initSubscription_);
    initSubscription_ = 0;
}

void Loader::OnPellumoInitialized() {
    if (initSubscription_ != 0) services::PublisherSdk::Get().Unsubscribe(initSubscription_);
    initSubscription_ = 0;
    if (loading_) return;  // the event fires once; a second call loads nothing again
    loading_ = true;
    // Added before the load is requested, so the main scene's event cannot slip past.
    engine::SceneManager::sceneLoaded().Add(engine::Ref<Loader>(this),
                                            [this](engine::Scene& scene) { OnSceneLoaded(scene.name()); });
    engine::Log::Info("publisher SDK ready: loading {0}", kMainSceneName);
    // Loaded by index but recognised by name, so the two constants must denote the same scene.
    engine::SceneManager::LoadSceneAsync(kMainSceneIndex);
}

void Loader::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == kMainSceneName) gameObject().SetActive(false);
}
