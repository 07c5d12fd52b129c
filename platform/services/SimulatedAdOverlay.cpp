/*
 * Passes ads and banners on to a view that it creates on demand and destroys with itself, checking
 * its reference before each use because the view can go away first.
 */
#include "platform/services/SimulatedAdOverlay.h"

#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/SceneObject.h"

namespace services {

SimulatedAdOverlay::~SimulatedAdOverlay() {
    // The view reports an ad on screen as closed when it goes; the SDK may be gone by then.
    if (SimulatedAdOverlayView* v = view_.get()) {
        // Ends the ad here, so that its callback runs before the view is destroyed.
        v->Close(false);
        engine::Destroy(&v->gameObject());
    }
}

SimulatedAdOverlayView& SimulatedAdOverlay::View() {
    if (SimulatedAdOverlayView* v = view_.get()) return *v;
    engine::SceneObject& object = engine::SceneObject::Create("SimulatedAdOverlay");
    engine::DontDestroyOnLoad(&object);
    SimulatedAdOverlayView& v = object.AddComponent<SimulatedAdOverlayView>();
    view_ = &v;
    return v;
}

void SimulatedAdOverlay::Present(AdKind kind, const std::string& placement, std::function<void(bool)> onClosed) {
    View().Show(kind == AdKind::Rewarded, placement, adSeconds_, std::move(onClosed));
}

bool SimulatedAdOverlay::presenting() const {
    const SimulatedAdOverlayView* v = view_.get();
    return v && v->showing();
}

void SimulatedAdOverlay::SetBanner(bool visible, float height) {
    // Hiding a banner when there is no view must not build one just to keep it hidden.
    if (!visible && !view_) return;
    View().SetBanner(visible, height);
}

}  // namespace services
