#pragma once
// Flip-book animation at 30 frames per second: which sprite of a list to show for a progress,
// a start time or a durable process, written into a UI image, a sprite renderer or a
// picture-and-shadow pair; an animated icon (appear frames, a loop with a pause, disappear
// frames); and durable processes as long as a sprite animation. Everything is immediate and
// runs on the main thread. "Now" is engine::Time::time(), the clock callers record start
// times in.
//
// Index safety: AnimInd reports an index outside the list (an information line) and returns
// it, as its callers expect; every operation here that shows a sprite keeps the index inside
// its list (looping forms wrap, also for start times in the future; progress forms clamp),
// and an empty list shows nothing.
//
// Index
//   AnimInd ............................ progress -> frame index (halves to even)
// Showing
//   ShowAnimProcess .................... from a start time (looping) or a durable process
//   ShowAnimatedIco, GetAnimatedIcoSpriteInd ... appear / loop with pause / disappear
// Processes
//   CreateAnimProcess .................. a durable process lasting the animation
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/ECSGame/AnimationStoryboard.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/UI/Sprites/ImgAndShadow.h"
#include "toolkit/UI/Sprites/SpriteAndShadow.h"

#include <vector>

namespace KestruneTools::UI {

class Sprites {
public:
    static constexpr float FPS = 30;
    using DurableProcess = ECSGame::DurableProcess;
    using AnimationStoryboard = ECSGame::AnimationStoryboard;

    // ---- Index
    // (spritesCount - 1) x progress rounded half to even, then the index form.
    static int AnimInd(float progress, int spritesCount, bool reverse);
    // spritesCount - ind - 1 when reverse, else ind; outside 0..spritesCount-1 it writes the
    // information line "hi, AnimInd is bad, ind = {0}, spritesCount = {1}" and returns it
    // unclamped (saturated to the int range).
    static int AnimInd(int ind, int spritesCount, bool reverse);
    // startFrame + AnimInd(progress, endFrame - startFrame + 1, reverse).
    static int AnimInd(float progress, int startFrame, int endFrame, bool reverse);

    // The entry of a looping list of `count` shown `seconds` after the start at 30 x speed
    // frames per second: the frame number rounded half to even, wrapped into 0..count-1 (also
    // for negative times); -1 for an empty list or a time that is not a number.
    static int LoopInd(float seconds, float speed, int count);

    // ---- Showing
    // Endless loops from a start time (now - startTime seconds in).
    static void ShowAnimProcess(const ImgAndShadow& pic, float startTime, const std::vector<SpriteAndShadow>& sprites,
                                float speed);
    static void ShowAnimProcess(float startTime, ui::Image* pic, const std::vector<render::Sprite>& sprites);
    static void ShowAnimProcess(float startTime, render::SpriteRenderer* pic, const std::vector<render::Sprite>& sprites);
    // The entry AnimInd(process.progress(), count, reverse), clamped into the list.
    static void ShowAnimProcess(const DurableProcess& process, const ImgAndShadow& pic,
                                const std::vector<SpriteAndShadow>& sprites, bool reverse);
    static void ShowAnimProcess(const DurableProcess& process, ui::Image* pic, const std::vector<render::Sprite>& sprites,
                                bool reverse);
    static void ShowAnimProcess(const DurableProcess& process, render::SpriteRenderer* pic,
                                const std::vector<render::Sprite>& sprites, bool reverse);
    // The entry storyboard.GetFrame(process.progress(), reverse); returns that index. A frame
    // outside the list (a storyboard made for a longer list) shows nothing, logged as an error.
    static int ShowAnimProcess(const DurableProcess& process, const ImgAndShadow& pic,
                               const std::vector<SpriteAndShadow>& sprites, AnimationStoryboard& storyboard, bool reverse);
    static int ShowAnimProcess(const DurableProcess& process, ui::Image* pic, const std::vector<render::Sprite>& sprites,
                               AnimationStoryboard& storyboard, bool reverse);

    // ---- Animated icon
    // The frame to show (-1: nothing), f = whole frames since lastShownChangeTime at 30 per
    // second: before the change, -1; hidden: disappearStartFrame + f for the disappear frames,
    // then -1; shown: appearStartFrame + f for the appear frames, then the loop, whose first
    // frame is held for loopWaitingDuration (rounded to frames) before the loop's frames run.
    // A loop of no frames and no pause (or a negative count) has nothing to show: -1.
    static int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearStartFrame, int appearFramesCount,
                                       int loopStartFrame, int loopFramesCount, float loopWaitingDuration,
                                       int disappearStartFrame, int disappearFramesCount);
    // One list laid out as appear frames, loop frames, disappear frames.
    static int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearFramesCount, int loopFramesCount,
                                       float loopWaitingDuration, int disappearFramesCount);
    // The image's object is active exactly while a frame of the list is shown.
    static void ShowAnimatedIco(ui::Image* pic, const std::vector<render::Sprite>& sprites, bool shown,
                                float lastShownChangeTime, int appearFramesCount, int loopFramesCount,
                                float loopWaitingDuration, int disappearFramesCount);
    // The same over three lists, keeping its own change time: when `shown` differs from
    // `prevShown` the change time becomes now. `parent` (the icon's holder, may be null) is
    // active while something is shown.
    static void ShowAnimatedIco(ui::Image* pic, engine::SceneObject* parent, bool shown, bool& prevShown,
                                float& lastShownChangeTime, float loopWaitingDuration,
                                const std::vector<render::Sprite>& appearPics, const std::vector<render::Sprite>& loopPics,
                                const std::vector<render::Sprite>& disappearPics);

    // ---- Processes (elapsed 0, not paused, not ticking offline)
    // Duration length / 30, speed 1.
    static DurableProcess CreateAnimProcess(const std::vector<SpriteAndShadow>& animSprites);
    // Duration length / 30, speed `speed`.
    static DurableProcess CreateAnimProcess(const std::vector<SpriteAndShadow>& animSprites, float speed);
    // Duration spritesCount / 30 / speed, speed `speed` (so it runs speed^2 times faster than
    // the 30 fps length). A speed that is not positive is logged as an error and taken as 1.
    static DurableProcess CreateAnimProcess(int spritesCount, float speed);
    // Duration storyBoard.framesCount() / 30 / speed, speed `speed`.
    static DurableProcess CreateAnimProcess(AnimationStoryboard& storyBoard, float speed);
};

}  // namespace KestruneTools::UI
