/*
 * Lets the holes be captured in order only and keeps the lights and the tint on the holes still to
 * come. activeHoleIndex drives it: ConsidersHole admits the hole at that index, LineInHole moves
 * the lights, hands the capture to the regular manager and then steps the index on, and FollowUndo
 * steps it back before the next capture test. The order is looked up afresh on each use, while
 * litEnd_ and tinted_ remember what was lit and tinted last so that it can be taken back.
 */
#include "game/Sewing/SewChain/SewChainManager.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/SewChain/HoleLighter.h"
#include "game/Sewing/Play/SewingHelp.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace Sewing {

namespace {
// HolesOrder returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<engine::Ref<SewingHole>> kNoOrder;

// The first sprite on an active object at or below `root`, in hierarchy order.
render::SpriteRenderer* FirstActiveSprite(engine::SceneObject& root) {
    for (render::SpriteRenderer* sprite : root.GetComponentsInChildren<render::SpriteRenderer>(false)) {
        if (sprite->gameObject().activeInHierarchy()) return sprite;
    }
    return nullptr;
}
}  // namespace

const std::vector<engine::Ref<SewingHole>>& SewChainManager::HolesOrder() const {
    if (const Brodix::SewingHelp* help = Brodix::SewingHelp::instance()) return help->holesOrder;
    if (const SewingLevel* level = SewingLevel::instance()) return level->hintOrder;
    return kNoOrder;
}

bool SewChainManager::UseTighting() const { return Brodix::GameConfig::Current().sewChainTighting; }

SewingHole* SewChainManager::ActiveHole() const {
    const auto& order = HolesOrder();
    if (activeHoleIndex < 0 || activeHoleIndex >= static_cast<int>(order.size())) return nullptr;
    return order[static_cast<std::size_t>(activeHoleIndex)].get();
}

int SewChainManager::IndexInOrder(const SewingHole& hole) const {
    const auto& order = HolesOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].get() == &hole) return static_cast<int>(i);
    }
    return -1;
}

// Keeps the index into kLightScales in AimLights in range whatever the template holds: 8 gives 5,
// and -2 gives 0, which lights nothing but still tints the next hole.
int SewChainManager::LightCount() const {
    return std::clamp(lightCount, 0, static_cast<int>(kLightScales.size()));
}

void SewChainManager::Start() {
    SewingManager::Start();
    if (UseTighting()) {
        if (Line::LineConfig* lineConfig = Line::LineConfig::instance()) lineConfig->tightThread = false;
    }
    const auto& order = HolesOrder();
    // With fewer than two entries, activeHoleIndex 1 is already past the end, so ActiveHole is
    // null and ConsidersHole turns every hole down. This only logs; the level runs on.
    if (order.size() < 2) engine::Log::Error("ordered-holes level {0} has an order of {1} holes", gameObject().name(), order.size());
    if (!order.empty() && order.front()) ActivateDotLights(*order.front(), true);
    if (_magnetDistance < 0.0f) _magnetDistance = Brodix::GameConfig::Current().holeMagnetDistance;
}

bool SewChainManager::ConsidersHole(const SewingHole& hole) const { return ActiveHole() == &hole; }

void SewChainManager::CheckLineInHole() {
    FollowUndo();
    SewingManager::CheckLineInHole();
}

void SewChainManager::FollowUndo() {
    const auto& order = HolesOrder();
    const int size = static_cast<int>(order.size());
    int index = std::min(activeHoleIndex, size);
    // A null entry counts as freed, and the index stops at 1 because entry 0 is the thread's
    // start. With 5 entries all captured the index is 5; if undo frees entry 4, it steps to 4 and
    // stops, as entry 3 is still taken.
    while (index > 1 && (!order[static_cast<std::size_t>(index - 1)] || !order[static_cast<std::size_t>(index - 1)]->IsTaken()))
        --index;
    if (index >= activeHoleIndex) return;
    // Read before activeHoleIndex is overwritten: an index at the order's size means the last hole
    // had been captured.
    const bool closingUndone = activeHoleIndex >= size;
    activeHoleIndex = index;
    if (closingUndone && UseTighting()) {
        if (Line::LineConfig* lineConfig = Line::LineConfig::instance()) lineConfig->tightThread = false;
    }
    AimLights(index, litEnd_);
    if (SewingHole* freed = ActiveHole()) HoleReleased.Invoke(*freed);
}

void SewChainManager::LineInHole(SewingHole& hole) {
    if (&hole != ActiveHole()) {
        // The 3D needle takes the hole it went through; it is only offered the active one.
        engine::Log::Error("ordered-holes level {0}: hole {1} is not the next of the order; it stays free", gameObject().name(),
                           hole.name());
        return;
    }
    // Handlers and the base capture may destroy this manager; self is then null, and the checks
    // after those calls keep the code from touching its members.
    engine::Ref<SewChainManager> self(this);
    const int last = static_cast<int>(HolesOrder().size()) - 1;
    if (activeHoleIndex >= last) {
        if (UseTighting()) {
            if (Line::LineConfig* lineConfig = Line::LineConfig::instance()) lineConfig->tightThread = true;
        }
        LastHoleReached.Invoke();
        if (!self) return;
    }
    ActivateDotLights(hole, false);
    SewingManager::LineInHole(hole);
    if (!self) return;
    LineReachedHole.Invoke(hole);
    if (!self) return;
    // Stepped on last, so LineReachedHole handlers still see the captured hole's index. The lights
    // do not depend on it, as ActivateDotLights looks up the hole's place itself.
    ++activeHoleIndex;
}

void SewChainManager::TryAutotighting() {
    const Brodix::GameConfig* config = Brodix::GameConfig::instance();
    if (!config || !(config->autoTighting || config->autoTightAtTheEnd)) return;
    useAutoTighting = false;
    for (const auto& ref : holes) {
        if (ref && !ref->IsTaken()) return;
    }
    AutotightingAction();  // at once: this mode does not wait
}

void SewChainManager::ActivateDotLights(SewingHole& hole, bool isFirst) {
    if (auto* lighter = hole.GetComponent<HoleLighter>()) lighter->HideLight();
    const int at = IndexInOrder(hole);
    if (at < 0) return;  // not a hole of the order: nothing follows it
    // A litEnd of 0 skips the putting-out pass, since going forward the lit range only moves on.
    // After the last hole the index equals the order's size, so nothing is lit or tinted.
    AimLights(at + (isFirst ? 0 : 1), 0);
}

void SewChainManager::AimLights(int index, int litEnd) {
    const auto& order = HolesOrder();
    const int size = static_cast<int>(order.size());
    // With 10 entries and 5 lights, index 4 lights entries 4 to 8 and leaves litEnd_ at 9; an undo
    // back to index 3 lights 3 to 7 and puts out entry 8.
    const int end = std::min(size, index + LightCount());
    if (index >= 0 && index < size) {
        if (SewingHole* next = order[static_cast<std::size_t>(index)].get()) Tint(*next);
    }
    for (int i = 0; index + i < end; ++i) {
        SewingHole* lit = order[static_cast<std::size_t>(index + i)].get();
        if (auto* lighter = lit ? lit->GetComponent<HoleLighter>() : nullptr)
            lighter->SetLight(kLightScales[static_cast<std::size_t>(i)], false);
    }
    // Lights lit before beyond the new end (an undo steps the lights back).
    for (int i = std::max(end, 0); i < std::min(litEnd, size); ++i) {
        SewingHole* unlit = order[static_cast<std::size_t>(i)].get();
        if (auto* lighter = unlit ? unlit->GetComponent<HoleLighter>() : nullptr) lighter->HideLight();
    }
    litEnd_ = std::max(end, 0);
}

void SewChainManager::Tint(SewingHole& hole) {
    render::SpriteRenderer* sprite = FirstActiveSprite(hole.gameObject());
    if (!sprite) return;
    // Only one hole is the next one: the one tinted before gets its own colour back, unless it
    // is the thread's start, which keeps its tint for the whole level.
    render::SpriteRenderer* before = tinted_.get();
    const auto& order = HolesOrder();
    const SewingHole* start = order.empty() ? nullptr : order.front().get();
    const bool beforeIsStart = before && start && before->transform().IsChildOf(start->transform());
    if (before && before != sprite && !beforeIsStart) before->color = tintedColor_;
    // When the same sprite is tinted again its colour is already the tint, and saving that would
    // lose its own colour.
    if (before != sprite) {
        tintedColor_ = sprite->color;
        tinted_ = engine::Ref<render::SpriteRenderer>(sprite);
    }
    sprite->color = kNextHoleTint;
}

}  // namespace Sewing
