/*
 * Shows the collected and needed star counts and animates the collected one. UpdateStars writes
 * both labels, rebuilds their layout at once and may end in Pulse, which Update also calls on the
 * P key. pulseTween holds the latest sequence, so a new pulse can stop the one before it.
 */
#include "game/App/Closet/ToysClosetUnlockButton.h"

#include "platform/engine/Input/Shortcuts.h"
#include "platform/tween/TargetTweens.h"
#include "platform/ui/Core/LayoutRebuilder.h"
#include "platform/ui/Core/RectTransform.h"

#include <fmt/format.h>

#include <cmath>

namespace Brodix {

void ToysClosetUnlockButton::UpdateStars(int starsCount, int neededStarsCount, bool /*allLevelsPassed*/, bool pulse) {
    if (ui::Label* amount = amountStarsText.get()) amount->SetText(fmt::format("{0}", starsCount));
    if (ui::Label* needed = neededStarsText.get()) needed->SetText(fmt::format("/{0}", neededStarsCount));
    if (engine::SceneObject* layout = stars.get()) {
        if (auto* rect = dynamic_cast<ui::RectTransform*>(&layout->transform()))
            ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    if (pulse) Pulse();
}

void ToysClosetUnlockButton::Pulse() {
    ui::Label* amount = amountStarsText.get();
    if (!amount) return;
    // Two running sequences would both write the label's scale, so the old one ends first.
    if (pulseTween) pulseTween->Kill();
    engine::Transform& t = amount->transform();
    // A pulse that starts from a raised label only covers the rest of the way up.
    float upShare = 1.0f;
    // With pulseScale 1.3 and the label at 1.15, the share is 1 - 0.15 / 0.3 = 0.5, so the rise
    // takes 0.075 of the default 0.15 seconds.
    if (pulseScale != 1.0f) upShare = 1.0f - (t.localScale().x - 1.0f) / (pulseScale - 1.0f);
    // std::clamp lets a NaN through, so a non-finite share becomes a full rise here.
    if (!std::isfinite(upShare)) upShare = 1.0f;
    upShare = std::clamp(upShare, 0.0f, 1.0f);
    auto sequence = tween::TweenManager::Instance().NewSequence();
    sequence->Append(tween::TargetTweens::Scale(t, pulseScale, pulseDuration * upShare));
    sequence->Append(tween::TargetTweens::Scale(t, 1.0f, pulseDuration));
    tween::TargetTweens::Bind(*sequence, *amount);
    pulseTween = sequence;
}

void ToysClosetUnlockButton::Update() {
    if (engine::Shortcuts::Pressed(SDLK_p)) Pulse();
}

}  // namespace Brodix
