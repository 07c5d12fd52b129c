/*
 * Turns time or progress into a frame index and writes that frame's sprite to an image, a renderer
 * or a picture-and-shadow pair. Looping calls wrap the index through LoopInd, progress calls go
 * through AnimInd and then clamp, and storyboard calls use the index they are given or show
 * nothing. Frame arithmetic runs in 64 bits and is narrowed by Saturate at the end. No state is
 * kept here: start times, change times and processes belong to the caller.
 */
#include "toolkit/UI/Sprites/Sprites.h"

#include "platform/base/Log.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace KestruneTools::UI {
namespace {

// Clamps instead of casting, because a cast could turn a huge value into a small index that looks
// valid. A clamped value stays far out of range, so later range checks still catch it.
int Saturate(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// `ind` moved into 0..count-1 (count > 0).
std::size_t ClampInto(int ind, std::size_t count) {
    if (ind < 0) return 0;
    return std::min(static_cast<std::size_t>(ind), count - 1);
}

// Whole frames since `since` at 30 per second, truncated; INT_MIN when not a number.
std::int32_t FramesSince(float since) {
    // A start less than one frame ahead still counts as frame 0: 0.02 s in the future is -0.6, cut
    // to 0. From a full frame ahead the result is negative, and callers treat it, like INT_MIN, as
    // nothing to show.
    return Utils::FloatToInt((engine::Time::time() - since) * Sprites::FPS);
}

// Positive modulo in 64 bits (count > 0).
std::int64_t Wrap(std::int64_t v, std::int64_t count) {
    // The remainder takes the sign of v, so -1 % 5 is -1 and adding the count gives 4, the last
    // entry.
    const std::int64_t r = v % count;
    return r < 0 ? r + count : r;
}

// Accepts null, and calls the object only when its own active flag differs, so calling this every
// frame does not repeat the activation.
void SetActive(engine::SceneObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

int Sprites::AnimInd(float progress, int spritesCount, bool reverse) {
    // With 6 sprites, progress 0.5 gives 2.5, which rounds to the even 2; reversed, that becomes 6
    // - 2 - 1 = 3.
    const float scaled = static_cast<float>(spritesCount - 1) * progress;
    return AnimInd(static_cast<int>(Utils::RoundToInt(static_cast<double>(scaled))), spritesCount, reverse);
}

int Sprites::AnimInd(int ind, int spritesCount, bool reverse) {
    // Widened before subtracting, so extreme values of ind cannot overflow int.
    const std::int64_t r = reverse ? static_cast<std::int64_t>(spritesCount) - ind - 1 : ind;
    if (r < 0 || r > static_cast<std::int64_t>(spritesCount) - 1)
        engine::Log::Info("hi, AnimInd is bad, ind = {0}, spritesCount = {1}", r, spritesCount);
    return Saturate(r);
}

int Sprites::AnimInd(float progress, int startFrame, int endFrame, bool reverse) {
    // Both ends are included, hence the + 1. Frames 10 to 14 make 5 entries; progress 0.25 picks
    // entry 1, so frame 11, or frame 13 when reversed.
    const int count = Saturate(static_cast<std::int64_t>(endFrame) - startFrame + 1);
    return Saturate(static_cast<std::int64_t>(startFrame) + AnimInd(progress, count, reverse));
}

int Sprites::LoopInd(float seconds, float speed, int count) {
    // Also keeps Wrap from dividing by zero.
    if (count <= 0) return -1;
    const std::int32_t f = Utils::RoundToInt(static_cast<double>(seconds * FPS * speed));
    // INT_MIN alone does not prove a failed conversion, so the product is checked as well; a
    // finite one is wrapped like any other frame. For example 0.25 s at speed 1 is 7.5, rounded to
    // 8, which is entry 3 of 5.
    if (f == INT_MIN && !std::isfinite(seconds * FPS * speed)) return -1;
    return static_cast<int>(Wrap(f, count));
}

// ---- Showing

void Sprites::ShowAnimProcess(const ImgAndShadow& pic, float startTime, const std::vector<SpriteAndShadow>& sprites,
                              float speed) {
    const int i = LoopInd(engine::Time::time() - startTime, speed, static_cast<int>(sprites.size()));
    // LoopInd returns -1 for an empty list, so this one test also guards the element access.
    if (i >= 0) pic.Show(sprites[static_cast<std::size_t>(i)], false);
}

void Sprites::ShowAnimProcess(float startTime, ui::Image* pic, const std::vector<render::Sprite>& sprites) {
    if (!pic) return;
    const int i = LoopInd(engine::Time::time() - startTime, 1, static_cast<int>(sprites.size()));
    if (i >= 0) pic->sprite = sprites[static_cast<std::size_t>(i)];
}

void Sprites::ShowAnimProcess(float startTime, render::SpriteRenderer* pic, const std::vector<render::Sprite>& sprites) {
    if (!pic) return;
    const int i = LoopInd(engine::Time::time() - startTime, 1, static_cast<int>(sprites.size()));
    if (i >= 0) pic->sprite = sprites[static_cast<std::size_t>(i)];
}

void Sprites::ShowAnimProcess(const DurableProcess& process, const ImgAndShadow& pic,
                              const std::vector<SpriteAndShadow>& sprites, bool reverse) {
    // Must come before ClampInto, whose count - 1 would wrap to a huge unsigned number for an
    // empty list.
    if (sprites.empty()) return;
    const int i = AnimInd(process.progress(), static_cast<int>(sprites.size()), reverse);
    // Progress outside 0..1 gives an index outside the list: 1.2 over 6 sprites is 6, which
    // AnimInd logs and the clamp turns into 5.
    pic.Show(sprites[ClampInto(i, sprites.size())], false);
}

void Sprites::ShowAnimProcess(const DurableProcess& process, ui::Image* pic, const std::vector<render::Sprite>& sprites,
                              bool reverse) {
    if (sprites.empty() || !pic) return;
    const int i = AnimInd(process.progress(), static_cast<int>(sprites.size()), reverse);
    pic->sprite = sprites[ClampInto(i, sprites.size())];
}

void Sprites::ShowAnimProcess(const DurableProcess& process, render::SpriteRenderer* pic,
                              const std::vector<render::Sprite>& sprites, bool reverse) {
    if (sprites.empty() || !pic) return;
    const int i = AnimInd(process.progress(), static_cast<int>(sprites.size()), reverse);
    pic->sprite = sprites[ClampInto(i, sprites.size())];
}

int Sprites::ShowAnimProcess(const DurableProcess& process, const ImgAndShadow& pic,
                             const std::vector<SpriteAndShadow>& sprites, AnimationStoryboard& storyboard, bool reverse) {
    // The storyboard is asked first and its index is returned whatever happens next, so the caller
    // gets it even when no sprite is shown.
    const int index = storyboard.GetFrame(process.progress(), reverse);
    if (index >= 0 && static_cast<std::size_t>(index) < sprites.size())
        pic.Show(sprites[static_cast<std::size_t>(index)], false);
    else
        engine::Log::Error("Sprites: storyboard frame {0} is outside the {1} sprites", index, sprites.size());
    return index;
}

int Sprites::ShowAnimProcess(const DurableProcess& process, ui::Image* pic, const std::vector<render::Sprite>& sprites,
                             AnimationStoryboard& storyboard, bool reverse) {
    const int index = storyboard.GetFrame(process.progress(), reverse);
    if (index >= 0 && static_cast<std::size_t>(index) < sprites.size()) {
        // A missing image is not an error here; only an index outside the list is logged.
        if (pic) pic->sprite = sprites[static_cast<std::size_t>(index)];
    } else {
        engine::Log::Error("Sprites: storyboard frame {0} is outside the {1} sprites", index, sprites.size());
    }
    return index;
}

// ---- Animated icon

int Sprites::GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearStartFrame, int appearFramesCount,
                                     int loopStartFrame, int loopFramesCount, float loopWaitingDuration,
                                     int disappearStartFrame, int disappearFramesCount) {
    const std::int64_t f = FramesSince(lastShownChangeTime);
    if (f < 0) return -1;
    // With disappearStartFrame 20 and 5 frames, f from 0 to 4 gives 20 to 24, and from 5 on
    // nothing is shown.
    if (!shown) return f < disappearFramesCount ? Saturate(disappearStartFrame + f) : -1;
    if (f < appearFramesCount) return Saturate(appearStartFrame + f);
    // A negative pause counts as no pause.
    const std::int64_t w = std::max<std::int64_t>(0, Utils::RoundToInt(static_cast<double>(loopWaitingDuration * FPS)));
    const std::int64_t period = static_cast<std::int64_t>(loopFramesCount) + w;
    // Rejects a zero period before Wrap divides by it.
    if (loopFramesCount < 0 || period <= 0) return -1;
    // Take 4 appear frames, then 3 loop frames from frame 4, with a pause of 3 frames: the period
    // is 6. For f 4 to 6 frame 4 is held, f 7 to 9 gives 4, 5 and 6, and f 10 starts the pause
    // again.
    const std::int64_t inLoop = Wrap(f - std::max(appearFramesCount, 0), period);
    return inLoop < w ? loopStartFrame : Saturate(loopStartFrame + inLoop - w);
}

int Sprites::GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearFramesCount, int loopFramesCount,
                                     float loopWaitingDuration, int disappearFramesCount) {
    // With 4 appear and 3 loop frames the loop starts at 4 and the disappear part at 7. Negative
    // counts take up no room in the layout.
    const std::int64_t loopStart = std::max(appearFramesCount, 0);
    const std::int64_t disappearStart = loopStart + std::max(loopFramesCount, 0);
    return GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, 0, appearFramesCount, Saturate(loopStart), loopFramesCount,
                                   loopWaitingDuration, Saturate(disappearStart), disappearFramesCount);
}

void Sprites::ShowAnimatedIco(ui::Image* pic, const std::vector<render::Sprite>& sprites, bool shown,
                              float lastShownChangeTime, int appearFramesCount, int loopFramesCount,
                              float loopWaitingDuration, int disappearFramesCount) {
    if (!pic) return;
    const int ind = GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, appearFramesCount, loopFramesCount,
                                            loopWaitingDuration, disappearFramesCount);
    // Counts that add up to more than the list holds lead to a hidden image, not to a read past
    // the end.
    const bool showing = ind >= 0 && static_cast<std::size_t>(ind) < sprites.size();
    SetActive(&pic->gameObject(), showing);
    if (showing) pic->sprite = sprites[static_cast<std::size_t>(ind)];
}

void Sprites::ShowAnimatedIco(ui::Image* pic, engine::SceneObject* parent, bool shown, bool& prevShown,
                              float& lastShownChangeTime, float loopWaitingDuration,
                              const std::vector<render::Sprite>& appearPics, const std::vector<render::Sprite>& loopPics,
                              const std::vector<render::Sprite>& disappearPics) {
    // The caller must keep prevShown and lastShownChangeTime between calls. The time is updated
    // before the frames are counted, so the call that sees the change already starts the new part
    // at frame 0.
    if (shown != prevShown) {
        lastShownChangeTime = engine::Time::time();
        prevShown = shown;
    }
    const std::int64_t f = FramesSince(lastShownChangeTime);
    if (f < 0) {
        SetActive(parent, false);
        return;
    }
    // Stays null when the appear frames are over and there are no loop frames; the parent is then
    // active and the image keeps the sprite it had.
    const render::Sprite* show = nullptr;
    if (shown) {
        SetActive(parent, true);
        const auto appear = static_cast<std::int64_t>(appearPics.size());
        if (f < appear) {
            show = &appearPics[static_cast<std::size_t>(f)];
        } else {
            const std::int64_t w =
                std::max<std::int64_t>(0, Utils::RoundToInt(static_cast<double>(loopWaitingDuration * FPS)));
            const std::int64_t period = w + static_cast<std::int64_t>(loopPics.size());
            // The pause reads the first loop sprite, so a positive period alone is not enough: the
            // list must hold something.
            if (period > 0 && !loopPics.empty()) {
                const std::int64_t inLoop = Wrap(f - appear, period);
                show = &loopPics[static_cast<std::size_t>(inLoop < w ? 0 : inLoop - w)];
            }
        }
    } else {
        // Bounds f before it is used as an index; with no disappear frames the parent is hidden at
        // once.
        if (f >= static_cast<std::int64_t>(disappearPics.size())) {
            SetActive(parent, false);
            return;
        }
        SetActive(parent, true);
        show = &disappearPics[static_cast<std::size_t>(f)];
    }
    if (show && pic) pic->sprite = *show;
}

// ---- Processes

Sprites::DurableProcess Sprites::CreateAnimProcess(const std::vector<SpriteAndShadow>& animSprites) {
    return CreateAnimProcess(animSprites, 1);
}

// The duration ignores the speed here: 60 sprites at speed 2 give a duration of 2 s, while the
// form taking a count gives 60 / 30 / 2 = 1 s.
Sprites::DurableProcess Sprites::CreateAnimProcess(const std::vector<SpriteAndShadow>& animSprites, float speed) {
    DurableProcess p = DurableProcess::Create(static_cast<float>(animSprites.size()) / FPS, 0, false);
    p.SetSpeed(speed);
    return p;
}

Sprites::DurableProcess Sprites::CreateAnimProcess(int spritesCount, float speed) {
    // Written as a negated comparison so that NaN is caught too, since speed <= 0 would be false
    // for it. The speed is a divisor below.
    if (!(speed > 0) || !std::isfinite(speed)) {
        engine::Log::Error("Sprites.CreateAnimProcess: speed {0} is not positive; using 1", speed);
        speed = 1;
    }
    DurableProcess p = DurableProcess::Create(static_cast<float>(spritesCount) / FPS / speed, 0, false);
    p.SetSpeed(speed);
    return p;
}

// The length comes from the storyboard's frame count, not from a sprite list, and the speed check
// of the count form applies.
Sprites::DurableProcess Sprites::CreateAnimProcess(AnimationStoryboard& storyBoard, float speed) {
    return CreateAnimProcess(storyBoard.framesCount(), speed);
}

}  // namespace KestruneTools::UI
