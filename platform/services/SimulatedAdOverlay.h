#pragma once
// Puts the simulated SDK's ads and banner on the desktop's screen: an IAdPresenter that builds
// its view (SimulatedAdOverlayView, on a canvas kept across scene loads) the first time it is
// needed, and again if a scene teardown took it away. Owned by the executable next to the
// SDK; the SDK holds it with this object's liveness in mind (it must outlive its
// installation).
//   services::SimulatedAdOverlay overlay(settings.adSeconds);  sdk.SetAdPresenter(&overlay);
#include "platform/engine/Scene/Ref.h"
#include "platform/services/IAdPresenter.h"
#include "platform/services/SimulatedAdOverlayView.h"

namespace services {

class SimulatedAdOverlay : public IAdPresenter {
public:
    explicit SimulatedAdOverlay(float adSeconds = 3.0f) : adSeconds_(adSeconds) {}
    ~SimulatedAdOverlay() override;

    void Present(AdKind kind, const std::string& placement, std::function<void(bool watchedToEnd)> onClosed) override;
    bool presenting() const override;
    void SetBanner(bool visible, float height) override;

    // The view, or null before the first ad or banner.
    SimulatedAdOverlayView* view() const { return view_.get(); }

private:
    SimulatedAdOverlayView& View();

    float adSeconds_;
    engine::Ref<SimulatedAdOverlayView> view_;
};

}  // namespace services
