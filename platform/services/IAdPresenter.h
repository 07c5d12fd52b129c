#pragma once
// Puts a simulated ad in front of the player (the desktop's modal overlay). The simulated SDK
// hands it every ad that its pacing and outcome let through and completes the ad when the
// presenter reports it closed: `watchedToEnd` is false when the player closed it before its
// countdown ran out. One ad at a time. It also draws the banner while the SDK displays one.
#include <functional>
#include <string>

namespace services {

enum class AdKind { Interstitial, Rewarded };

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    virtual void Present(AdKind kind, const std::string& placement, std::function<void(bool watchedToEnd)> onClosed) = 0;
    virtual bool presenting() const = 0;
    // The banner strip at the bottom of the screen, `height` reference units tall.
    virtual void SetBanner(bool visible, float height) = 0;
};

}  // namespace services
