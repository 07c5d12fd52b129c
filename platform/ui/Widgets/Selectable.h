#pragma once
// Base of the widgets a pointer uses (buttons, toggles, sliders, scrollbars, dropdowns, input
// fields): interactable or not, and how its state shows on its target graphic.
// States, the first that holds: Disabled (not interactable, or a canvas group above forbids
// interaction), Pressed (a pointer went down on it and is still down), Selected (it is the
// event system's selection), Highlighted (a pointer is over it), Normal.
// Transitions: ColorTint fades the target graphic's crossFadeColor to the state's colour
// times colorMultiplier over fadeDuration seconds of real time (0: at once); SpriteSwap shows
// the state's sprite on the target image (none: its own); Animation sets the state's trigger
// on the animation-state player of the same object.
// The target graphic defaults to the first graphic on the same object.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Events/EventInterfaces.h"
#include "platform/ui/Core/Graphic.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

namespace ui {

class Image;

enum class Transition { None, ColorTint, SpriteSwap, Animation };
BOOST_DESCRIBE_ENUM(Transition, None, ColorTint, SpriteSwap, Animation)

struct ColorBlock {
    render::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    render::Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    render::Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
    render::Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    render::Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};
BOOST_DESCRIBE_STRUCT(ColorBlock, (),
                      (normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier, fadeDuration))

struct SpriteState {
    render::Sprite highlightedSprite;
    render::Sprite pressedSprite;
    render::Sprite selectedSprite;
    render::Sprite disabledSprite;
};
BOOST_DESCRIBE_STRUCT(SpriteState, (), (highlightedSprite, pressedSprite, selectedSprite, disabledSprite))

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};
BOOST_DESCRIBE_STRUCT(AnimationTriggers, (), (normalTrigger, highlightedTrigger, pressedTrigger, selectedTrigger, disabledTrigger))

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public engine::Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // Values of the template.
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    engine::Ref<Graphic> targetGraphic;

    // interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    Image* image() const;
    // Makes it the event system's selection.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shows the state (instant: no fade). Widgets may add to it.
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

private:
    void Refresh(bool instant);

    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool shown_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    render::Color fadeFrom_ = render::Color::White();
    render::Color fadeTo_ = render::Color::White();
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;

    BOOST_DESCRIBE_CLASS(Selectable, (engine::Component),
                         (interactable, transition, colors, spriteState, animationTriggers, targetGraphic), (), ())
};

}  // namespace ui
