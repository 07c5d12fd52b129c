/*
 * Moves an arrow over a row of cells and reports the multiplier of the cell it is over. OnEnable
 * restarts the sweep, then Update turns elapsed time into progress and Refresh places the arrow,
 * moves the highlight and publishes the value, in that order, because the cell is found from the
 * arrow's world position. `active` gates both the sweep and the press.
 */
#include "game/App/Windows/WinActiveRV.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/ui/Core/LayoutRebuilder.h"
#include "toolkit/ECSGame/Levels/PointerDownTrigger.h"

#include <algorithm>
#include <cmath>

namespace Brodix {

void WinActiveRV::Awake() {
    _rects.clear();
    for (WinMultiplierRect* cell : gameObject().GetComponentsInChildren<WinMultiplierRect>(false))
        _rects.emplace_back(cell);
    if (ui::Button* button = _button.get()) {
        engine::SceneObject& o = button->gameObject();
        auto* trigger = o.GetComponent<KestruneTools::ECSGame::Levels::PointerDownTrigger>();
        // An existing trigger is reused, so the button does not get a second one.
        if (!trigger) trigger = &o.AddComponent<KestruneTools::ECSGame::Levels::PointerDownTrigger>();
        trigger->onPointerDown.Add(engine::Ref<WinActiveRV>(this), [this] { OnButtonClicked(); });
    }
}

void WinActiveRV::OnEnable() {
    _arrowProgress = 0;
    elapsedTime = 0;
    active = true;
    // Refresh compares world edges of the cells, so the layout has to be settled before the first
    // comparison.
    if (auto* rect = gameObject().GetComponent<ui::RectTransform>()) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    Refresh();
}

void WinActiveRV::Update() {
    if (!active) return;
    elapsedTime += engine::Time::deltaTime();
    _arrowProgress = ProgressAt(elapsedTime, _loopSpeed);
    Refresh();
}

// At speed 0.75, 1 s gives t = 0.75, p = 0.75 and 1 - 0.5^3 / 2 = 0.9375; 2 s gives t = 1.5, p =
// 0.5 on the way back, and 0.5.
float WinActiveRV::ProgressAt(float elapsed, float loopSpeed) {
    const double t = static_cast<double>(elapsed) * static_cast<double>(loopSpeed);
    if (!std::isfinite(t)) return 0.0f;
    // The floor keeps the remainder in 0..2 for negative t too: -0.5 becomes 1.5.
    double x = t - 2.0 * std::floor(t / 2.0);
    x = std::clamp(x, 0.0, 2.0);
    const double p = 1.0 - std::fabs(x - 1.0);
    const double eased = p < 0.5 ? 4.0 * p * p * p : 1.0 - std::pow(2.0 - 2.0 * p, 3.0) / 2.0;
    return static_cast<float>(std::clamp(eased, 0.0, 1.0));
}

void WinActiveRV::SetMultiplier(int value) {
    if (value == _multiplier) return;
    // Stored before the event, so a handler that reads Multiplier() gets the new value.
    _multiplier = value;
    MultiplierChanged.Invoke(value);
}

WinMultiplierRect* WinActiveRV::RectUnderArrow() {
    ui::RectTransform* arrow = _arrow.get();
    if (!arrow) return nullptr;
    // Refresh has just written anchoredPosition, so the rectangle is resolved before its world x
    // is read.
    arrow->Resolve();
    const float x = arrow->transform().position().x;
    for (const auto& ref : _rects) {
        WinMultiplierRect* cell = ref.get();
        if (!cell) continue;
        // The margin bridges hairline gaps between neighbours; where two cells both match, the
        // earlier one in `_rects` wins.
        if (cell->LeftEdge() - 0.001f <= x && x <= cell->RightEdge() + 0.001f) return cell;
    }
    return nullptr;
}

void WinActiveRV::Refresh() {
    if (ui::RectTransform* arrow = _arrow.get()) {
        const float w = _arrowBounds ? _arrowBounds->rect().width : 0.0f;
        // With a width of 400, progress 0 gives -200 and 0.75 gives 100; without bounds the arrow
        // stays at 0.
        arrow->anchoredPosition.x = -w / 2.0f + w * std::clamp(_arrowProgress, 0.0f, 1.0f);
    }
    WinMultiplierRect* cell = RectUnderArrow();
    // Acts only on a change of cell; calling Activate every frame would keep restarting its pop.
    if (cell != _lastRect.get()) {
        if (WinMultiplierRect* last = _lastRect.get()) last->Deactivate();
        if (cell) cell->Activate();
        _lastRect = cell;
    }
    SetMultiplier(cell ? cell->multiplier() : kMultiplierBetweenCells);
}

void WinActiveRV::OnButtonClicked() {
    if (!active) return;
    WinMultiplierRect* cell = RectUnderArrow();
    const int multiplier = cell ? cell->multiplier() : kMultiplierBetweenCells;
    // Cleared before the event is raised, so a further press, even one made from a handler, is
    // ignored.
    active = false;
    if (cell) cell->Flash();
    MultiplierClicked.Invoke(multiplier);
}

}  // namespace Brodix
