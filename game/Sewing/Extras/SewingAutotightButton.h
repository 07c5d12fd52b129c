#pragma once
// The in-level auto-tighten button of the tightening variant in which dragging does not
// tighten: while the button is enabled (GameConfig.buttonTighting) the level's drag
// tightening is off and its tightening power is 0.85, and while the toggle is on the thread is
// pulled tight every frame until the level ends. Disabling gives the level its drag tightening
// and its previous power back. Each new level starts with the toggle off (UpdateState).
//
// The component sits on an object that stays active; `button`'s object is what shows and
// hides. instance() reads empty once the button is gone.
#include "game/Sewing/Host/ITightButton.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace Brodix {

class SewingAutotightButton : public KestruneTools::ComponentHasInstance<SewingAutotightButton>, public ITightButton {
public:
    // Drag tightening power while the button is enabled.
    static constexpr float kButtonTightPower = 0.85f;

    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> unactiveImage;  // the button's graphic while toggled off
    engine::Ref<ui::Image> activeImage;    // shown only while toggled on
    bool isActive = false;
    float manualTightValue = 0.0f;  // the level's tightManualValue, kept by Enable

    bool IsEnabled() const override { return isEnabled_; }
    void Enable() override;
    void Disable() override;
    // Re-applies the state to a new level.
    void UpdateState();
    void Toggle();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowToggle();
    bool isEnabled_ = false;

    BOOST_DESCRIBE_CLASS(SewingAutotightButton, (), (button, unactiveImage, activeImage), (), ())
};

}  // namespace Brodix
