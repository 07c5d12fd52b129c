#include "game/Sewing/SewingAutoPlayer.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Application.h"
#include "platform/render/Camera.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Sewing {

namespace {
// The head stays this far inside the view while it is pulled, in world units.
constexpr float kViewMargin = 0.75f;

glm::vec2 Direction(glm::vec2 from, glm::vec2 to, glm::vec2 fallback) {
    const glm::vec2 d = to - from;
    const float len = glm::length(d);
    return len < 0.00001f ? fallback : d / len;
}

glm::vec2 Turn(glm::vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}
}  // namespace

void SewingAutoPlayer::LateUpdate() {
    SewingManager* manager = SewingManager::instance();
    const SewingLevel* level = SewingLevel::instance();
    if (manager && level && manager->needleVisile) {
        if (SewingNeedle* visible = manager->sewingNeedleInstance.get()) PlayNeedle(*manager, *level, *visible);
        return;
    }
    SewingNeedle1* needle = manager ? manager->sewingNeedle1Instance.get() : nullptr;
    if (!manager || !level || !needle || !manager->spawned() || !needle->camera || needle->points().size() < 2) return;

    if (manager->isFinished) {
        if (pressed_ && !done_) Release();
        done_ = true;
        return;
    }
    if (!pressed_) {
        // Press on the drag point, where a person grabs the head, or where a regrab put it.
        const glm::vec3 head = needle->camera->WorldToScreenPoint(glm::vec3(needle->points()[1], 0.0f));
        Press(pressAt_ ? *pressAt_ : ClampToWindow(glm::vec2(head)));
        pressAt_.reset();
        return;
    }
    if (!needle->isDragBeggined()) return;

    const auto& order = level->hintOrder;
    while (next_ < static_cast<int>(order.size()) && (!order[next_] || order[next_]->IsTaken())) {
        ++next_;
        aimedAt_ = -1;
    }
    if (next_ < static_cast<int>(order.size())) {
        if (aimedAt_ != next_) {
            if (Settling(*manager)) return;
            aimedAt_ = next_;
            arrivedFrames_ = 0;
            const glm::vec2 head = needle->points()[0];
            const glm::vec2 landing = LandingPoint(*order[next_]);
            waypoint_ = Detour(head, landing, *order[next_]);
            hopDirection_ = Direction(head, waypoint_ ? *waypoint_ : landing, {0.0f, 1.0f});
        }
        if (waypoint_) {
            const glm::vec2 via = *waypoint_;
            if (MoveTowards(*needle, DragPointFor(via, hopDirection_)) || glm::distance(needle->points()[0], via) < 0.2f) {
                hopDirection_ = Direction(via, LandingPoint(*order[next_]), hopDirection_);
                waypoint_.reset();
            }
            return;
        }
        // The landing is taken again every frame: the cloth moves while thread is paid out.
        if (MoveTowards(*needle, DragPointFor(LandingPoint(*order[next_]), hopDirection_)) &&
            ++arrivedFrames_ >= hopPatienceFrames) {
            aimedAt_ = -1;  // not captured: aim again
        }
        return;
    }

    // Every hint hole is taken: pull the open stitch beyond its reach and hold it there.
    SewingLinePainter* line = manager->ActiveLine();
    const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    const SewingHole* start = line ? line->startHole.get() : nullptr;
    if (!spine || !start) return;
    const glm::vec2 s{start->position()};
    const float reach = spine->rope().MaxLength() + pullBeyondReach;
    if (!pullDirection_) pullDirection_ = PullDirection(s, reach);
    // The head trails the drag point by its length.
    MoveTowards(*needle, s + *pullDirection_ * (reach + needle->length()));
}

bool SewingAutoPlayer::Settling(const SewingManager& manager) {
    // Hop once the cloth has settled, so the holes stand where the hop is aimed.
    bool settling = false;
    for (const auto& cloth : manager.clothes) settling = settling || (cloth && cloth->IsMoving());
    if (settling && settleWait_ < hopPatienceFrames) {
        ++settleWait_;
        return true;
    }
    settleWait_ = 0;
    return false;
}

bool SewingAutoPlayer::MoveTowards(SewingNeedle1& needle, glm::vec2 goal) {
    const float speed = Brodix::GameConfig::Current().lineSpeed;
    const glm::vec2 perPixel = needle.unitSize() * speed;
    if (perPixel.x == 0.0f || perPixel.y == 0.0f) return true;
    // The drag point follows the pointer from where the drag began.
    const glm::vec2 desired = needle.dragStartPointer() + (goal - needle.dragStartPoint()) / perPixel;
    const glm::vec2 delta = desired - pointer_;
    const float len = glm::length(delta);
    if (len < 0.5f) return true;
    const glm::vec2 next = ClampToWindow(pointer_ + delta * std::min(1.0f, maxPointerStep / len));
    if (glm::distance(next, pointer_) >= 0.5f) {
        pointer_ = next;
        engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, pointer_);
        return false;
    }
    // At the window's edge: let go and press again so that the rest of the move is centred in
    // the window. The new drag begins at the drag point as it stands then.
    const engine::ScreenInfo screen = engine::Application::screen();
    const glm::vec2 centre{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
    const glm::vec2 rest = (goal - needle.points()[1]) / perPixel;
    Release();
    pressAt_ = ClampToWindow(centre - rest * 0.5f);
    ++regrabs_;
    return false;
}

glm::vec2 SewingAutoPlayer::PullDirection(glm::vec2 start, float reach) const {
    // Away from the middle of the view, or the nearest turn of that which keeps the head in view.
    const SewingManager* manager = SewingManager::instance();
    const render::Camera* camera = manager->camera.get();
    const float depth = std::fabs(camera->transform().position().z);
    const engine::ScreenInfo screen = engine::Application::screen();
    const glm::vec2 lo{camera->ScreenToWorldPoint({0.0f, 0.0f, depth})};
    const glm::vec2 hi{camera->ScreenToWorldPoint({static_cast<float>(screen.width), static_cast<float>(screen.height), depth})};
    const glm::vec2 middle = 0.5f * (lo + hi);
    const glm::vec2 away = Direction(middle, start, {0.0f, -1.0f});
    glm::vec2 best = away;
    float bestRoom = -1e9f;
    for (float turn : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 120.0f, -120.0f, 150.0f, -150.0f, 180.0f}) {
        const glm::vec2 d = Turn(away, turn);
        const glm::vec2 end = start + d * reach;
        const float room = std::min({end.x - lo.x, hi.x - end.x, end.y - lo.y, hi.y - end.y});
        if (room >= kViewMargin) return d;
        if (room > bestRoom) {
            bestRoom = room;
            best = d;
        }
    }
    return best;
}

glm::vec2 SewingAutoPlayer::LandingPoint(const SewingHole& target) const {
    // Capture takes the first hole in registration order that the tip reaches: land where
    // the target is in reach and no hole registered before it is.
    const SewingManager* manager = SewingManager::instance();
    const SewingLinePainter* line = manager->ActiveLine();
    const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    const glm::vec2 t{target.position()};
    if (!spine || spine->rope().Points().empty()) return t;
    const glm::vec2 s{spine->rope().StartPoint()};
    const float magnet = manager->magnetDistance();
    const float paidOut = spine->rope().movingOffset();
    std::vector<glm::vec2> earlier;
    for (const auto& ref : manager->holes) {
        const SewingHole* hole = ref.get();
        if (hole == &target) break;
        if (hole && hole->Visible() && !hole->IsTaken() && manager->ConsidersHole(*hole)) earlier.emplace_back(hole->position());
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

bool SewingAutoPlayer::PathIsClear(glm::vec2 from, glm::vec2 to, float& paidOut, const SewingHole& target) const {
    const SewingManager* manager = SewingManager::instance();
    const SewingLinePainter* line = manager->ActiveLine();
    const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    if (!spine || spine->rope().Points().empty()) return true;
    const glm::vec2 s{spine->rope().StartPoint()};
    const float radius = manager->magnetDistance() + 0.2f;
    const float length = glm::distance(from, to);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 0.1f)));
    for (int i = 0; i <= steps; ++i) {
        const glm::vec2 x = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        paidOut = std::max(paidOut, glm::distance(x, s));
        for (const auto& ref : manager->holes) {
            const SewingHole* hole = ref.get();
            if (!hole || hole == &target || !hole->Visible() || hole->IsTaken() || !hole->CanBeTaked() ||
                !manager->ConsidersHole(*hole))
                continue;
            const glm::vec2 h{hole->position()};
            if (glm::distance(h, s) <= paidOut + 0.2f && glm::distance(h, x) <= radius) return false;
        }
    }
    return true;
}

std::optional<glm::vec2> SewingAutoPlayer::Detour(glm::vec2 head, glm::vec2 landing, const SewingHole& target) const {
    const SewingManager* manager = SewingManager::instance();
    const SewingLinePainter* line = manager->ActiveLine();
    const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    const float paid = spine ? spine->rope().movingOffset() : 0.0f;
    float out = paid;
    if (PathIsClear(head, landing, out, target)) return std::nullopt;
    // Through a point beside the straight way, nearest first; the thread must reach it.
    const float reach = spine ? spine->rope().MaxLength() : 0.0f;
    const glm::vec2 s = spine && !spine->rope().Points().empty() ? glm::vec2(spine->rope().StartPoint()) : head;
    const glm::vec2 along = Direction(head, landing, {0.0f, 1.0f});
    const glm::vec2 side{-along.y, along.x};
    for (float t : {0.5f, 0.75f, 0.25f, 1.0f}) {
        for (float off : {0.8f, -0.8f, 1.3f, -1.3f, 1.8f, -1.8f, 2.4f, -2.4f}) {
            const glm::vec2 via = head + (landing - head) * t + side * off;
            if (glm::distance(via, s) > reach - 0.1f) continue;
            float first = paid;
            if (!PathIsClear(head, via, first, target)) continue;
            if (PathIsClear(via, landing, first, target)) return via;
        }
    }
    return std::nullopt;  // no clear way: the straight one
}

glm::vec2 SewingAutoPlayer::DragPointFor(glm::vec2 head, glm::vec2 direction) const {
    const SewingNeedle1* needle = SewingManager::instance()->sewingNeedle1Instance.get();
    return head + needle->length() * direction;
}

void SewingAutoPlayer::Press(glm::vec2 at) {
    pointer_ = at;
    engine::Input::InjectPointer(-1, engine::TouchPhase::Began, pointer_);
    pressed_ = true;
}

void SewingAutoPlayer::Release() {
    engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, pointer_);
    pressed_ = false;
}

glm::vec2 SewingAutoPlayer::ClampToWindow(glm::vec2 p) const {
    const engine::ScreenInfo screen = engine::Application::screen();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float m = std::min({windowMargin, w * 0.5f, h * 0.5f});
    return {std::clamp(p.x, m, w - 1.0f - m), std::clamp(p.y, m, h - 1.0f - m)};
}

// --- The 3D needle ------------------------------------------------------------------------------

namespace {
glm::vec2 PointOf(const std::vector<engine::Ref<engine::Transform>>& list, std::size_t i, glm::vec2 fallback) {
    const engine::Transform* t = i < list.size() ? list[i].get() : nullptr;
    return t ? glm::vec2(t->position()) : fallback;
}
// The needle's point.
glm::vec2 NeedlePoint(const SewingNeedle& needle) {
    return PointOf(needle.sidePoints, 0, glm::vec2(needle.transform().position()));
}
// How far the point leads the drag point along the needle's axis.
float PointLead(const SewingNeedle& needle) {
    return glm::distance(NeedlePoint(needle), PointOf(needle.controlPoints, 0, NeedlePoint(needle)));
}
// How far the thread point trails the needle's point.
float ThreadTrail(const SewingNeedle& needle) { return PointLead(needle) + needle.length(); }
}  // namespace

void SewingAutoPlayer::PlayNeedle(SewingManager& manager, const SewingLevel& level, SewingNeedle& needle) {
    if (!manager.spawned() || !needle.camera || needle.points().size() < 2) return;
    if (manager.isFinished) {
        if (pressed_ && !done_) Release();
        done_ = true;
        return;
    }
    if (!pressed_) {
        // Press on the needle's drag handle, or where a regrab put the finger.
        const glm::vec3 handle = needle.camera->WorldToScreenPoint(glm::vec3(needle.points()[1], 0.0f));
        Press(pressAt_ ? *pressAt_ : ClampToWindow(glm::vec2(handle)));
        pressAt_.reset();
        return;
    }
    if (!needle.isDragBeggined()) return;

    const auto& order = level.hintOrder;
    while (next_ < static_cast<int>(order.size()) && (!order[next_] || order[next_]->IsTaken())) {
        ++next_;
        aimedAt_ = -1;
    }
    if (next_ < static_cast<int>(order.size())) {
        SewingHole& target = *order[next_];
        if (needle.isLockedInHole()) {
            // Through the hint hole; back out of any other.
            waypoint_.reset();
            aimedAt_ = -1;
            const float depth = needle.lockedHole() == &target ? needle.holeNeedleDist() + needlePushBeyond : -needleBackOut;
            MoveNeedleTowards(needle, needle.lockedPos() + needle.lockedDir() * depth);
            return;
        }
        const glm::vec2 t{target.position()};
        const float magnet = Brodix::GameConfig::Current().holeMagnetDistance;
        // The point stands this far in front of the hole before the straight run onto it.
        const float runUp = magnet + 1.5f;
        if (aimedAt_ != next_) {
            if (Settling(manager)) return;
            aimedAt_ = next_;
            arrivedFrames_ = 0;
            finalRun_ = false;
            hopDirection_ = ApproachDirection(needle, target);
            waypoint_ = NeedleDetour(needle, NeedlePoint(needle), t - hopDirection_ * runUp, target);
        }
        const glm::vec2 point = NeedlePoint(needle);
        const glm::vec2 handle = needle.points()[1];
        const float lead = PointLead(needle);
        if (finalRun_) {
            // The drag point runs along the approach, so the needle turns onto it; the hole's
            // magnet takes the point on the way.
            if (MoveNeedleTowards(needle, t + hopDirection_ * (0.5f - lead)) && ++arrivedFrames_ >= hopPatienceFrames) {
                aimedAt_ = -1;  // not locked: aim again
            }
            return;
        }
        // On the way to the run-up (or a waypoint before it): the point leads the drag point by
        // `lead` along the way the drag point goes, so the drag point heads for the spot `lead`
        // short of it. A drag point that went backwards would turn the needle round.
        const glm::vec2 to = waypoint_ ? *waypoint_ : t - hopDirection_ * runUp;
        const glm::vec2 heading = Direction(handle, to, needle.Axis());
        const bool there = MoveNeedleTowards(needle, to - heading * std::min(lead, glm::distance(handle, to)));
        if (there || glm::distance(point, to) < 0.3f) {
            if (waypoint_) {
                waypoint_.reset();
            } else {
                finalRun_ = true;
                arrivedFrames_ = 0;
            }
        }
        return;
    }

    // Every hint hole is taken: pull the open stitch beyond its reach and hold it there.
    SewingLinePainter* line = manager.ActiveLine();
    const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    const SewingHole* start = line ? line->startHole.get() : nullptr;
    if (!spine || !start) return;
    const glm::vec2 s{start->position()};
    const float reach = spine->rope().MaxLength() + pullBeyondReach;
    if (!pullDirection_) pullDirection_ = PullDirection(s, reach);
    // The thread point trails the drag point by the needle's length.
    MoveNeedleTowards(needle, s + *pullDirection_ * (reach + needle.length()));
}

bool SewingAutoPlayer::MoveNeedleTowards(SewingNeedle& needle, glm::vec2 goal) {
    const render::Camera* camera = needle.camera.get();
    if (!camera || !(std::fabs(needle.dragMult) > 0.00001f)) return true;
    auto screen = [camera](glm::vec2 world) { return glm::vec2(camera->WorldToScreenPoint(glm::vec3(world, 0.0f))); };
    // The drag point (or the locked destination) follows the pointer's world movement from
    // where the drag began, times dragMult.
    const glm::vec2 desired = screen(needle.dragStartPointer() + (goal - needle.dragStartPoint()) / needle.dragMult);
    const glm::vec2 delta = desired - pointer_;
    const float len = glm::length(delta);
    if (len < 0.5f) return true;
    const glm::vec2 next = ClampToWindow(pointer_ + delta * std::min(1.0f, maxPointerStep / len));
    if (glm::distance(next, pointer_) >= 0.5f) {
        pointer_ = next;
        engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, pointer_);
        return false;
    }
    // At the window's edge: let go and press again so that the rest of the move is centred.
    const engine::ScreenInfo info = engine::Application::screen();
    const glm::vec2 centre{static_cast<float>(info.width) * 0.5f, static_cast<float>(info.height) * 0.5f};
    const glm::vec2 from = needle.isLockedInHole() ? needle.lockedDestination() : needle.points()[1];
    const glm::vec2 rest = screen(from + (goal - from) / needle.dragMult) - screen(from);
    Release();
    pressAt_ = ClampToWindow(centre - rest * 0.5f);
    ++regrabs_;
    return false;
}

bool SewingAutoPlayer::NeedlePathIsClear(const SewingNeedle& needle, glm::vec2 from, glm::vec2 to,
                                         const SewingHole& target) const {
    const SewingManager* manager = SewingManager::instance();
    const SewingLinePainter* line = manager->ActiveLine();
    const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    const Brodix::GameConfig& config = Brodix::GameConfig::Current();
    const float magnet = config.holeMagnetDistance;
    const float radius = magnet + 0.15f;
    const glm::vec2 t{target.position()};
    const bool hasRope = spine && !spine->rope().Points().empty();
    const glm::vec2 s = hasRope ? glm::vec2(spine->rope().StartPoint()) : from;
    const float reach = hasRope ? spine->rope().MaxLength() - 0.1f : 1e9f;
    const glm::vec2 along = Direction(from, to, needle.Axis());
    const float trail = ThreadTrail(needle);
    const float length = glm::distance(from, to);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 0.1f)));
    for (int i = 0; i <= steps; ++i) {
        const glm::vec2 x = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        if (glm::distance(x, t) < magnet) return true;  // the target's magnet takes the point here
        if (glm::distance(x - along * trail, s) > reach) return false;
        for (const auto& ref : manager->holes) {
            const SewingHole* hole = ref.get();
            if (!hole || hole == &target || !hole->Visible() || hole->IsTaken()) continue;
            const glm::vec2 h{hole->position()};
            if (glm::distance(from, h) < radius) continue;  // leaving it: a straight way never comes back
            if (glm::distance(x, h) <= radius) return false;
        }
    }
    return true;
}

std::optional<glm::vec2> SewingAutoPlayer::NeedleDetour(const SewingNeedle& needle, glm::vec2 point, glm::vec2 to,
                                                        const SewingHole& target) const {
    if (NeedlePathIsClear(needle, point, to, target)) return std::nullopt;
    // Through a point beside the straight way, nearest first.
    const glm::vec2 along = Direction(point, to, needle.Axis());
    const glm::vec2 side{-along.y, along.x};
    for (float f : {0.5f, 0.75f, 0.25f, 1.0f}) {
        for (float off : {0.8f, -0.8f, 1.3f, -1.3f, 1.8f, -1.8f, 2.4f, -2.4f}) {
            const glm::vec2 via = point + (to - point) * f + side * off;
            if (NeedlePathIsClear(needle, point, via, target) && NeedlePathIsClear(needle, via, to, target)) return via;
        }
    }
    return std::nullopt;  // no clear way: the straight one, backing out of any hole that catches it
}

glm::vec2 SewingAutoPlayer::ApproachDirection(const SewingNeedle& needle, const SewingHole& target) const {
    const SewingManager* manager = SewingManager::instance();
    const SewingLinePainter* line = manager->ActiveLine();
    const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    const glm::vec2 t{target.position()};
    const bool hasRope = spine && !spine->rope().Points().empty();
    const glm::vec2 s = hasRope ? glm::vec2(spine->rope().StartPoint()) : glm::vec2(needle.points()[0]);
    const float reach = hasRope ? spine->rope().MaxLength() - 0.1f : 1e9f;
    const float magnet = Brodix::GameConfig::Current().holeMagnetDistance;
    const float runUp = magnet + 1.5f;
    const float trail = ThreadTrail(needle);
    // Away from the start hole first: the thread then lies behind the needle.
    const glm::vec2 away = Direction(s, t, needle.Axis());
    auto clearOfHoles = [&](glm::vec2 x, float radius) {
        for (const auto& ref : manager->holes) {
            const SewingHole* hole = ref.get();
            if (!hole || hole == &target || !hole->Visible() || hole->IsTaken()) continue;
            if (glm::distance(x, glm::vec2(hole->position())) <= radius) return false;
        }
        return true;
    };
    for (float turn : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f, 60.0f, -60.0f, 80.0f, -80.0f, 100.0f, -100.0f, 120.0f,
                       -120.0f, 150.0f, -150.0f, 180.0f}) {
        const glm::vec2 a = Turn(away, turn);
        const glm::vec2 runStart = t - a * runUp;
        // Pushed through, the point comes out here; it must lie beyond every other magnet.
        const glm::vec2 exit = t + a * (needle.holeNeedleDist() + needlePushBeyond);
        if (!clearOfHoles(exit, magnet + 0.2f)) continue;
        if (glm::distance(runStart - a * trail, s) > reach) continue;
        bool clear = true;
        for (int i = 0; i <= 20 && clear; ++i) {
            const glm::vec2 x = runStart + (t - runStart) * (static_cast<float>(i) / 20.0f);
            if (glm::distance(x, t) < magnet) break;
            clear = clearOfHoles(x, magnet + 0.15f);
        }
        if (clear) return a;
    }
    return away;
}

}  // namespace Sewing
