#pragma once
// The boot scene's loader. At its creation it subscribes to the publisher SDK's
// initialisation-finished event; when that fires it lets go of the event, listens for scene
// loads and starts loading the main scene (build index 1) in place of the boot scene, without
// waiting for it. Every scene named exactly "MainScene" that loads from then on switches the
// loader's object off (while it still lives). If the SDK never reports ready, the boot scene
// stays up.
#include "platform/engine/Scene/Component.h"
#include "platform/services/IPublisherSdk.h"

#include <boost/describe/class.hpp>

class Loader : public engine::Component {
public:
    static constexpr int kMainSceneIndex = 1;
    static constexpr const char* kMainSceneName = "MainScene";

    // The SDK's init handler: unsubscribes, listens for scene loads, loads the main scene.
    void OnPellumoInitialized();
    // Switches the loader's object off when `sceneName` is the main scene's.
    void OnSceneLoaded(const std::string& sceneName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    services::IPublisherSdk::SubId initSubscription_ = 0;
    bool loading_ = false;

    BOOST_DESCRIBE_CLASS(Loader, (engine::Component), (), (), ())
};
