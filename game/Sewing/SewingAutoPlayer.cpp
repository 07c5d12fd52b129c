#include "game/Sewing/SewingAutoPlayer.h"

#include "game/Sewing/GameConfig.h"
#include "game/Sewing/SewingCloth.h"
#include "game/Sewing/SewingHole.h"
#include "game/Sewing/SewingLevel.h"
#include "game/Sewing/SewingLinePainter.h"
#include "game/Sewing/SewingManager.h"
#include "game/Sewing/SewingNeedle1.h"
#include "game/Sewing/SewingThreadSpine.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Sewing {

namespace {
// Frames between two checks that the held pull still reaches beyond the thread.
constexpr int kReaimFrames = 10;

glm::vec2 Direction(glm::vec2 from, glm::vec2 to, glm::vec2 fallback) {
    const glm::vec2 d = to - from;
    const float len = glm::length(d);
    return len < 0.00001f ? fallback : d / len;
}
}  // namespace

void SewingAutoPlayer::LateUpdate() {
    SewingManager* manager = SewingManager::instance();
    const SewingLevel* level = SewingLevel::instance();
    SewingNeedle1* needle = manager ? manager->sewingNeedle1Instance.get() : nullptr;
    if (!manager || !level || !needle || !manager->spawned() || !needle->camera || needle->points().size() < 2) return;

    if (manager->isFinished) {
        if (pressed_ && !done_) engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, pointer_);
        done_ = true;
        return;
    }
    if (!pressed_) {
        // Press on the drag point, where a finger would grab the head.
        const glm::vec3 screen = needle->camera->WorldToScreenPoint(glm::vec3(needle->points()[1], 0.0f));
        pointer_ = glm::vec2(screen);
        engine::Input::InjectPointer(-1, engine::TouchPhase::Began, pointer_);
        pressed_ = true;
        return;
    }
    if (!needle->isDragBeggined()) return;

    const auto& order = level->hintOrder;
    while (next_ < static_cast<int>(order.size()) && (!order[next_] || order[next_]->IsTaken())) {
        ++next_;
        waited_ = 0;
    }
    if (next_ < static_cast<int>(order.size())) {
        // Hop once the cloth has settled, so the holes stand where the hop is aimed.
        bool settling = false;
        for (const auto& cloth : manager->clothes) settling = settling || (cloth && cloth->IsMoving());
        if (waited_ == 0 && (!settling || settleWait_ >= hopPatienceFrames)) {
            SwipeHeadTo(LandingPoint(*order[next_]));
            settleWait_ = 0;
            waited_ = 1;
        } else if (waited_ == 0) {
            ++settleWait_;
        } else {
            waited_ = (waited_ + 1) % hopPatienceFrames;
        }
        return;
    }

    // Every hint hole is taken: pull the open stitch beyond its reach, away from the toy.
    SewingLinePainter* line = manager->ActiveLine();
    const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    const SewingHole* start = line ? line->startHole.get() : nullptr;
    if (!spine || !start) return;
    const glm::vec2 s{start->position()};
    const glm::vec2 away = Direction(glm::vec2(0.0f), s, {0.0f, 1.0f});
    const glm::vec2 target = s + away * (spine->rope.MaxLength() + pullBeyondReach);
    // Swipe out, then hold: every held frame beyond the reach pulls. The drag point is put back
    // on the rope's end after each frame, so it is not read back to aim again; only when the
    // pull has been lost (the seam moved towards the finger) does the finger swipe further.
    const bool aim = pullFrames_ < 0 || (!manager->isTighting() && pullFrames_ % kReaimFrames == kReaimFrames - 1);
    if (aim) MovePointerBy(target - needle->points()[1]);
    pullFrames_ = pullFrames_ < 0 ? 0 : pullFrames_ + 1;
}

glm::vec2 SewingAutoPlayer::LandingPoint(const SewingHole& target) const {
    // Capture takes the first hole in registration order that the tip reaches: land where
    // the target is in reach and no hole registered before it is.
    const SewingManager* manager = SewingManager::instance();
    const SewingLinePainter* line = manager->ActiveLine();
    const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    const glm::vec2 t{target.position()};
    if (!spine || spine->rope.Points().empty()) return t;
    const glm::vec2 s{spine->rope.StartPoint()};
    const float magnet = manager->magnetDistance();
    const float paidOut = spine->rope.movingOffset();
    std::vector<glm::vec2> earlier;
    for (const auto& ref : manager->holes) {
        const SewingHole* hole = ref.get();
        if (hole == &target) break;
        if (hole && hole->Visible() && !hole->IsTaken()) earlier.emplace_back(hole->position());
    }
    constexpr float kMargin = 0.15f;
    constexpr int kDirections = 24;
    for (float r : {0.0f, 0.3f, 0.55f, 0.8f}) {
        for (int i = 0; i < (r == 0.0f ? 1 : kDirections); ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kDirections;
            const glm::vec2 x = t + r * magnet * glm::vec2(std::cos(a), std::sin(a));
            const float reach = std::max(paidOut, glm::distance(x, s));
            if (glm::distance(t, s) > reach - kMargin) continue;
            bool clear = true;
            for (const glm::vec2& e : earlier) {
                if (glm::distance(e, s) <= reach + kMargin && glm::distance(x, e) <= magnet + kMargin) {
                    clear = false;
                    break;
                }
            }
            if (clear) return x;
        }
    }
    return t;
}

void SewingAutoPlayer::SwipeHeadTo(glm::vec2 world) {
    SewingNeedle1* needle = SewingManager::instance()->sewingNeedle1Instance.get();
    const glm::vec2 head = needle->points()[0];
    const glm::vec2 drag = world + needle->length() * Direction(head, world, {0.0f, 1.0f});
    MovePointerBy(drag - needle->points()[1]);
}

void SewingAutoPlayer::MovePointerBy(glm::vec2 worldDelta) {
    SewingNeedle1* needle = SewingManager::instance()->sewingNeedle1Instance.get();
    const float speed = Brodix::GameConfig::Current().lineSpeed;
    const glm::vec2 perPixel = needle->unitSize() * speed;
    if (perPixel.x == 0.0f || perPixel.y == 0.0f) return;
    pointer_ += worldDelta / perPixel;
    engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, pointer_);
}

}  // namespace Sewing
