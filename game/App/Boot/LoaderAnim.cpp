/*
 * Writes a triangle wave of engine time into the label's alpha each frame.
 */
#include "game/App/Boot/LoaderAnim.h"

#include "platform/engine/Time/Time.h"

#include <algorithm>
#include <cmath>

float LoaderAnim::AlphaAt(float now, float startTime) {
    const float t = now - startTime;
    // Rounding down keeps r positive before startTime too: t = -0.5 gives r = 1.5 and alpha 0.5,
    // while t = 0 gives alpha 0.
    float r = t - std::floor(t * 0.5f) * 2.0f;
    if (!std::isfinite(r)) r = 1.0f;  // a time beyond float range: opaque
    r = std::clamp(r, 0.0f, 2.0f);
    return 1.0f - std::fabs(r - 1.0f);
}

void LoaderAnim::Start() { _startTime = engine::Time::time() + 1.0f; }

void LoaderAnim::Update() {
    if (!_loadingText) return;
    render::Color c = _loadingText->color;
    c.a = AlphaAt(engine::Time::time(), _startTime);
    _loadingText->color = c;
}
