#pragma once
// One skin cell of the skins window: the skin's icon and price, and the looks of its state
// (equipped, not bought, not affordable). The tab that built it (SkinTabContents) sets its
// state and asks for a refresh; the cell only reports presses (ButtonPressed with its index)
// and plays its own small effects: the purchase burst when it becomes bought, the glow when
// its skin has just become affordable and the red flash when a press could not buy it.
//
// A press while the cell is Activated (the equipped skin) does nothing at all.
#include "game/App/Skins/BrodixSkinViewConfig.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/ParticleBurst.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixSkinItemView : public engine::Component {
public:
    // --- Set in the template ---
    int Index = 0;
    engine::Ref<ui::Image> _bgImage;
    engine::Ref<ui::Image> _image;
    engine::Ref<engine::SceneObject> _selectionParent;  // not read
    engine::Ref<engine::SceneObject> _unboughtParent;   // shown while not bought (the price)
    engine::Ref<engine::SceneObject> _lockedParent;     // not read
    engine::Ref<engine::SceneObject> _activatedParent;  // shown while equipped
    engine::Ref<engine::SceneObject> _noMoneyParent;    // shown while not affordable
    engine::Ref<ui::RectTransform> _buttonImage;        // not read
    engine::Ref<ui::Label> _priceText;
    engine::Ref<ui::Button> _button;
    engine::Ref<ui::ParticleBurst> _particleSystem;  // the purchase burst, drawn by the window's canvas
    render::Color _activeBgColor{0.55f, 0.85f, 0.55f, 1.0f};
    render::Color _inactiveBgColor{1.0f, 1.0f, 1.0f, 1.0f};
    render::Color _unboughtColor{0.8f, 0.78f, 0.78f, 1.0f};
    engine::Ref<ui::Image> _becameAvailable;      // the newly-affordable glow
    engine::Ref<ui::Image> _noMoneyTweenOverlay;  // the red flash

    // --- State the tab sets ---
    BrodixSkinViewConfig _config;
    bool Selected = false;  // stored; changes nothing shown
    bool Activated = false;
    bool Bought = false;
    bool EnoughMoney = false;
    bool _lastBought = false;

    engine::Event<int> ButtonPressed;

    // Keeps the config, shows its icon and price; a skin bought already plays no burst.
    // `locked` is not shown.
    void Init(int index, const BrodixSkinViewConfig& config, bool locked, bool bought);
    void UpdateView();
    // The glow: shown, its alpha to 1 over 1 s and back, then hidden.
    void PlayBecameAvailable();
    // The red flash: shown, from (1, 0.5, 0.3, 0) to (1, 0.3, 0.2, 0.7) over 0.2 s and back,
    // then hidden.
    void FlashNoMoney();
    // What a press does (also what the button calls).
    void OnButtonPressed();

    // How many purchase bursts the cell has started (also without a burst in its template).
    int burstsPlayed() const { return bursts_; }
    int glowsPlayed() const { return glows_; }
    int flashesPlayed() const { return flashes_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int bursts_ = 0;
    int glows_ = 0;
    int flashes_ = 0;

    BOOST_DESCRIBE_CLASS(BrodixSkinItemView, (engine::Component),
                         (Index, _bgImage, _image, _selectionParent, _unboughtParent, _lockedParent, _activatedParent,
                          _noMoneyParent, _buttonImage, _priceText, _button, _particleSystem, _activeBgColor,
                          _inactiveBgColor, _unboughtColor, _becameAvailable, _noMoneyTweenOverlay),
                         (), ())
};

}  // namespace Brodix
