#pragma once
// The desktop's simulated ad and banner, drawn on a canvas above every other UI. An ad covers
// the whole screen (so nothing under it can be touched) with "AD: <placement>" and a
// countdown; when the countdown has run out a close button appears. A rewarded ad also offers
// "Skip" during the countdown: closing it that way reports the ad as not watched to the end,
// so it earns nothing. The banner is a strip along the bottom of the screen.
//
// The countdown runs on real time (the game clock stands still while an ad shows). An ad
// still on screen when the view is destroyed is reported closed, not watched to the end, so
// its completion still runs once. Built and owned by SimulatedAdOverlay.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <functional>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace services {

class SimulatedAdOverlayView : public engine::Component {
public:
    static constexpr int kSortingOrder = 32000;  // above every game canvas

    void Show(bool rewarded, const std::string& placement, float seconds, std::function<void(bool)> onClosed);
    bool showing() const { return static_cast<bool>(onClosed_); }
    void SetBanner(bool visible, float height);
    // Closes the ad as the close (watched) or skip button does; false when none shows.
    bool Close(bool watchedToEnd);

    // Parts of the view, for tests.
    engine::SceneObject* adPanel() const { return ad_.get(); }
    engine::SceneObject* banner() const { return banner_.get(); }
    ui::Label* title() const { return title_.get(); }
    ui::Label* countdown() const { return countdown_.get(); }
    ui::Button* closeButton() const { return close_.get(); }
    ui::Button* skipButton() const { return skip_.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();

    engine::Ref<engine::SceneObject> ad_;
    engine::Ref<engine::SceneObject> banner_;
    engine::Ref<ui::Label> title_;
    engine::Ref<ui::Label> countdown_;
    engine::Ref<ui::Button> close_;
    engine::Ref<ui::Button> skip_;
    std::function<void(bool)> onClosed_;
    bool rewarded_ = false;
    double endsAt_ = 0;
};

}  // namespace services
