/*
 * Plays a dot-to-dot level by injecting pointer events. Each LateUpdate does at most one thing
 * with the pointer: press, move or release. While dragging, it finds the active start hole's
 * destination, picks a goal for the drag point beyond it, and converts that goal into a pointer
 * position by reversing the needle's own drag arithmetic. Releasing at the window's edge leaves a
 * place for the next press, which follows a frame later.
 */
#include "game/Sewing/StarChain/StarChainAutoPlayer.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/StarChain/StarChainCamera.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>

namespace Sewing {

void StarChainAutoPlayer::LateUpdate() {
    // With no manager, or one of another kind, the cast gives null and the player does nothing.
    auto* manager = dynamic_cast<StarChainManager*>(SewingManager::instance());
    SewingNeedle1* needle = manager ? manager->sewingNeedle1Instance.get() : nullptr;
    if (!manager || !needle || needle->points().size() < 2 || done_) return;

    if (manager->isFinished) {
        if (pressed_) engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, pointer_);
        pressed_ = false;
        done_ = true;
        return;
    }
    const engine::ScreenInfo screen = engine::Application::screen();
    const glm::vec2 centre{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
    if (!pressed_) {
        pointer_ = ClampToWindow(pressAt_.value_or(centre));
        pressAt_.reset();
        engine::Input::InjectPointer(-1, engine::TouchPhase::Began, pointer_);
        pressed_ = true;
        return;
    }
    if (!needle->isDragBeggined() || !manager->spawned()) return;

    const SewingHole* start = manager->ActiveStartHole();
    const SewingHole* next = start ? start->destinationHole.get() : nullptr;
    if (!next || next->IsTaken()) return;
    const glm::vec2 tip = needle->points()[0];
    const glm::vec2 dot{next->position()};
    if (aimedAt_ != next) {
        // A dot is counted when the aim passes on to another one, not when the tip arrives.
        if (aimedAt_) ++reached_;
        aimedAt_ = next;
        waited_ = patienceFrames;  // aim at once
    }
    // waited_ grows only in frames when the pointer is already at its target, which leaves the
    // head time to catch up before a new aim is taken.
    if (waited_ >= patienceFrames) {
        // The head trails the drag point by its length: the drag point goes that far beyond
        // the dot, along the way from the tip.
        const glm::vec2 d = dot - tip;
        const float len = glm::length(d);
        const glm::vec2 dir = len > 0.00001f ? d / len : glm::vec2(0.0f, 1.0f);
        goal_ = dot + dir * needle->length();
        waited_ = 0;
    }
    const float speed = Brodix::GameConfig::Current().lineSpeed;
    const glm::vec2 perPixel = needle->unitSize() * speed;
    if (perPixel.x == 0.0f || perPixel.y == 0.0f) return;
    const StarChainCamera* view = StarChainCamera::instance();
    const glm::vec2 pan = view ? glm::vec2(view->Offset()) : glm::vec2(0.0f);
    // The drag point is its start plus the pointer's travel times perPixel plus the pan, solved
    // here for the pointer. With 0.01 units per pixel, a goal 1 unit to the right and a pan of
    // 0.2, the pointer belongs 80 pixels right of where the drag began.
    const glm::vec2 desired = needle->dragStartPointer() + (goal_ - needle->dragStartPoint() - pan) / perPixel;
    const glm::vec2 delta = desired - pointer_;
    const float step = glm::length(delta);
    if (step < 0.5f) {
        ++waited_;
        return;
    }
    // A 30 pixel move with a limit of 12 is scaled by 0.4; shorter moves are made whole.
    const glm::vec2 moved = ClampToWindow(pointer_ + delta * std::min(1.0f, maxPointerStep / step));
    if (glm::distance(moved, pointer_) < 0.5f) {
        // At the window's edge: let go and press again where the rest of the move fits, as a
        // person lifts the mouse and puts it down again.
        engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, pointer_);
        pressed_ = false;
        // Half the remaining move lies on each side of the centre: for 200 pixels to the right,
        // the press lands 100 left of it.
        pressAt_ = centre - delta * 0.5f;
        ++regrabs_;
        return;
    }
    pointer_ = moved;
    engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, pointer_);
}

glm::vec2 StarChainAutoPlayer::ClampToWindow(glm::vec2 p) const {
    const engine::ScreenInfo screen = engine::Application::screen();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float m = std::min({windowMargin, w * 0.5f, h * 0.5f});
    // The last pixel is w - 1, so a width of 800 and a margin of 4 allow 4 to 795.
    return {std::clamp(p.x, m, w - 1.0f - m), std::clamp(p.y, m, h - 1.0f - m)};
}

}  // namespace Sewing
