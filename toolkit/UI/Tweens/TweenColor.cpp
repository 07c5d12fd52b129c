/*
 * Lerps a graphic's colour from the one captured on awake or on start, and writes that capture
 * back once the tween stops.
 */
#include "toolkit/UI/Tweens/TweenColor.h"

#include <algorithm>

namespace KestruneTools::UI {

void TweenColor::Awake() {
    TweenInTime::Awake();
    if (tgt) startCol = tgt->color;
}

void TweenColor::OnEnabledChanged() {
    if (!tgt) return;
    if (enabled) startCol = tgt->color;
    else tgt->color = startCol;
}

void TweenColor::OnProgress(float progress) {
    if (tgt) tgt->color = render::Color::Lerp(startCol, tgtColor, std::clamp(progress, 0.0f, 1.0f));
}

}  // namespace KestruneTools::UI
