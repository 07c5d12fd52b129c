#pragma once
// The tightening debug overlay of the main scene: one indicator lights while the level is
// being tightened, another while the imperfect-finish timer runs, whose label counts the
// seconds left ("ONE STAR TIMER: {0}"). Shown while the config's showDebugDirtyWin is on (from
// the frame after it is switched on), hidden otherwise, by (de)activating the indicators'
// parent objects. instance() reads empty once the overlay is gone.
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace Sewing {

class DebugStianunie : public KestruneTools::ComponentHasInstance<DebugStianunie> {
public:
    engine::Ref<ui::Image> stianunieIndicator;
    engine::Ref<ui::Label> onesStarTimerText;
    engine::Ref<ui::Image> onesStarTimerIndicator;
    render::Color activeColor = render::Color::Green();
    render::Color unactiveColor = render::Color(0.5f, 0.5f, 0.5f, 1.0f);
    bool visible = false;

    void Show();
    void Hide();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetShown(bool shown);

    BOOST_DESCRIBE_CLASS(DebugStianunie, (),
                         (stianunieIndicator, onesStarTimerText, onesStarTimerIndicator, activeColor, unactiveColor), (),
                         ())
};

}  // namespace Sewing
