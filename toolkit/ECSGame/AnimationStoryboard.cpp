/*
 * Expands the items' frame ranges into one flat list and looks frames up in it by index or by
 * progress. Each lookup calls InitIfNeeded first, which builds the list only once, so items
 * changed after that have no effect.
 */
#include "toolkit/ECSGame/AnimationStoryboard.h"

#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>
#include <cstdlib>

namespace KestruneTools::ECSGame {

std::int64_t AnimationStoryboard::Item::frames() const {
    // Widened to 64 bits before subtracting, so that far-apart ends cannot overflow.
    const std::int64_t span = std::llabs(static_cast<std::int64_t>(endFrame) - startFrame) + 1;
    return repeats() * span;
}

void AnimationStoryboard::InitIfNeeded() {
    if (frames_) return;
    frames_.emplace();
    for (const Item& item : items) {
        // A range may run backwards and includes both ends: 5 to 3 with two repeats gives 5, 4, 3,
        // 5, 4, 3.
        const std::int64_t step = item.startFrame <= item.endFrame ? 1 : -1;
        for (int r = 0; r < item.repeats(); ++r)
            for (std::int64_t f = item.startFrame;; f += step) {
                frames_->push_back(static_cast<std::int32_t>(f));
                if (f == item.endFrame) break;
            }
    }
}

int AnimationStoryboard::framesCount() {
    InitIfNeeded();
    return static_cast<int>(frames_->size());
}

int AnimationStoryboard::GetFrame(int ind, bool /*reverse: an index lookup is never reversed*/) {
    InitIfNeeded();
    if (frames_->empty()) return 0;
    const int last = static_cast<int>(frames_->size()) - 1;
    return (*frames_)[static_cast<std::size_t>(std::clamp(ind, 0, last))];
}

int AnimationStoryboard::GetFrame(float progress, bool reverse) {
    const int count = framesCount();
    if (count == 0) return 0;
    // The sprite animation's frame-index rule: halves to even, then mirrored when reversed.
    int ind = Utils::RoundToInt(static_cast<double>(static_cast<float>(count - 1) * progress));
    // With 4 frames, progress 0.5 gives 1.5, which rounds to index 2; reversed, that becomes 3 - 2
    // = 1.
    if (reverse) ind = count - 1 - std::clamp(ind, 0, count - 1);
    return GetFrame(ind, false);
}

}  // namespace KestruneTools::ECSGame
