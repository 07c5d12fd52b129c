/*
 * Shows and hides the multiplier button. UpdateView compares the requested state with the last one
 * to start the animations, and Update finishes a hide by counting down the clip's length before
 * deactivating the object.
 */
#include "toolkit/UI/MultiplierButtonView.h"

#include "platform/base/Log.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Animator.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/core/Utils/MathUtils.h"

namespace KestruneTools::UI {

float MultiplierButtonView::deactivationDuraton() const {
    if (!animator) return 0.0f;
    const render::AnimationClip* clip = animator->FindClip(deactivationClip);
    return clip ? clip->length : 0.0f;
}

std::string MultiplierButtonView::MultiplierText(double value) {
    return engine::Log::Format("x{0}", Utils::RoundToInt(static_cast<float>(value)));
}

float MultiplierButtonView::RemainingFill(float elapsed, float duration) {
    if (!(duration > 0.0f)) return 1.0f;  // no time to run (NaN included): the time is up
    // Grows from 0 towards 1: 3 s of 12 gives 0.25. It is not clamped.
    return elapsed / duration;
}

void MultiplierButtonView::UpdateView(bool show, double value, float elapsed, float duration) {
    const bool wasShown = shown;
    const bool startsHiding = wasShown && !show;
    if (startsHiding) {
        // Without a clip this is 0, so the next Update deactivates the object.
        hidingRemainingTime = deactivationDuraton();
        isHiding = true;
    }
    shown = show;
    // Repeated calls with show false keep the object active until Update clears isHiding, so the
    // clip is not cut short.
    gameObject().SetActive(shown || isHiding);
    if (!wasShown && shown && animator) {
        animator->SetTrigger(StartAnimTrigger);
        animator->Advance(0.0f);
    }
    if (startsHiding && animator) animator->SetTrigger(FinishAnimTrigger);
    if (!shown) return;
    if (multiplier) multiplier->SetText(MultiplierText(value));
    if (remainingTimeFill) remainingTimeFill->fillAmount = RemainingFill(elapsed, duration);
    // Cancels a hide in progress; otherwise Update would deactivate a button that is shown again.
    isHiding = false;
}

void MultiplierButtonView::Update() {
    if (!isHiding) return;
    hidingRemainingTime -= engine::Time::deltaTime();
    if (hidingRemainingTime <= 0.0f) {
        isHiding = false;
        gameObject().SetActive(false);
    }
}

}  // namespace KestruneTools::UI
