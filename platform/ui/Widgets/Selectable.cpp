/*
 * Derives one display state from flags set by pointer and selection events, and shows it through a
 * colour, a sprite or an animator trigger. The event handlers change a flag and call Refresh,
 * which passes a state on to DoStateTransition only when it is new or the change is instant.
 * Update also calls Refresh, because interactable and the canvas groups can change without an
 * event arriving here, and then advances any running colour fade. Subclasses that override the
 * lifecycle methods need to call these versions to keep that working.
 */
#include "platform/ui/Widgets/Selectable.h"

#include "platform/engine/Time/Time.h"
#include "platform/render/Animator.h"
#include "platform/ui/Core/CanvasGroup.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Image.h"

#include <cmath>

namespace ui {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Null when the target graphic is unset or is some other kind of Graphic, so callers must check.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
    // Cleared so that a press, hover or selection from before the disable does not show when the
    // widget is enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    if (Graphic* g = targetGraphic.get()) g->crossFadeColor = render::Color::White();
    if (Image* img = image()) img->overrideSprite = {};
    shown_ = false;
}

void Selectable::Update() {
    Refresh(false);
    if (fadeDuration_ > 0.0f && fadeElapsed_ < fadeDuration_) {
        // Unscaled time keeps fades running at normal speed when game time is slowed or paused.
        fadeElapsed_ += engine::Time::unscaledDeltaTime();
        // The last step uses exactly 1, so the fade ends on its target however long the frame was.
        // After that the elapsed time is no longer below the duration and the colour is left
        // alone.
        const float t = fadeElapsed_ >= fadeDuration_ ? 1.0f : fadeElapsed_ / fadeDuration_;
        if (Graphic* g = targetGraphic.get()) g->crossFadeColor = render::Color::Lerp(fadeFrom_, fadeTo_, t);
    }
}

void Selectable::Refresh(bool instant) {
    const SelectionState s = currentSelectionState();
    // Without this, the call from Update would restart the fade every frame and it would never
    // finish.
    if (shown_ && s == shownState_ && !instant) return;
    shown_ = true;
    shownState_ = s;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // An inactive widget takes only instant changes; OnEnable makes one, which brings the look up
    // to date.
    if (!isActiveAndEnabled() && !instant) return;
    switch (transition) {
        case Transition::None: break;
        case Transition::ColorTint: {
            Graphic* g = targetGraphic.get();
            if (!g) break;
            const render::Color* c = &colors.normalColor;
            if (state == SelectionState::Highlighted) c = &colors.highlightedColor;
            if (state == SelectionState::Pressed) c = &colors.pressedColor;
            if (state == SelectionState::Selected) c = &colors.selectedColor;
            if (state == SelectionState::Disabled) c = &colors.disabledColor;
            const float k = std::isfinite(colors.colorMultiplier) ? colors.colorMultiplier : 1.0f;
            // The multiplier scales alpha as well: 0.5 turns an alpha of 1 into 0.5. A multiplier
            // that is not finite counts as 1, and such a duration as 0.
            const render::Color target(c->r * k, c->g * k, c->b * k, c->a * k);
            const float fade = std::isfinite(colors.fadeDuration) ? colors.fadeDuration : 0.0f;
            if (instant || fade <= 0.0f) {
                g->crossFadeColor = target;
                // Ends any fade still running, which Update would otherwise keep writing over the
                // colour just set.
                fadeDuration_ = 0.0f;
            } else {
                // Starts from the colour on show, not the previous state's colour, so a fade
                // interrupted halfway goes on without a jump.
                fadeFrom_ = g->crossFadeColor;
                fadeTo_ = target;
                fadeElapsed_ = 0.0f;
                fadeDuration_ = fade;
            }
            break;
        }
        case Transition::SpriteSwap: {
            Image* img = image();
            if (!img) break;
            // Normal has no sprite of its own here: s stays null and an empty override is
            // assigned.
            const render::Sprite* s = nullptr;
            if (state == SelectionState::Highlighted) s = &spriteState.highlightedSprite;
            if (state == SelectionState::Pressed) s = &spriteState.pressedSprite;
            if (state == SelectionState::Selected) s = &spriteState.selectedSprite;
            if (state == SelectionState::Disabled) s = &spriteState.disabledSprite;
            img->overrideSprite = s ? *s : render::Sprite{};
            break;
        }
        case Transition::Animation: {
            render::Animator* a = GetComponent<render::Animator>();
            if (!a) break;
            const std::string* t = &animationTriggers.normalTrigger;
            if (state == SelectionState::Highlighted) t = &animationTriggers.highlightedTrigger;
            if (state == SelectionState::Pressed) t = &animationTriggers.pressedTrigger;
            if (state == SelectionState::Selected) t = &animationTriggers.selectedTrigger;
            if (state == SelectionState::Disabled) t = &animationTriggers.disabledTrigger;
            // All five are reset first, so a trigger left from an earlier state does not stay set
            // beside the new one. An empty name for the new state sets nothing.
            for (const std::string* other : {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                                             &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                                             &animationTriggers.disabledTrigger})
                a->ResetTrigger(*other);
            if (!t->empty()) a->SetTrigger(*t);
            break;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    // Ids below -1 neither select nor press: -2 returns here, while -1 and 0 go on.
    if (e.pointerId < -1) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable. Disabled is tested first, so the press shows only if
    // the widget becomes interactable while still held.
    pointerDown_ = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Refresh(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    Refresh(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    // The state then falls back to whichever flag still holds, for example Highlighted while the
    // pointer remains inside.
    hasSelection_ = false;
    Refresh(false);
}

}  // namespace ui
