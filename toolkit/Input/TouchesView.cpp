/*
 * Matches debug markers to the pointers of TouchesManager. Update builds a map of pointers by id
 * and passes it, with the map of markers in use, to the dictionary helper, whose callbacks take,
 * dismiss or move a marker. A dismissed marker comes back through ReturnToPool once its closing
 * clip is over, so it is in neither the map nor the pool meanwhile.
 */
#include "toolkit/Input/TouchesView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "toolkit/Input/TouchesManager.h"
#include "toolkit/core/Scene/TemplateListUtils.h"

#include <algorithm>

namespace KestruneTools {

void TouchesView::Awake() {
    ComponentHasInstance<TouchesView>::Awake();
    for (int i = 0; i < StartCount; ++i) {
        TouchView* marker = NewMarker();
        // Without a template each further try would fail and log the same error.
        if (!marker) break;
        marker->gameObject().SetActive(false);
        pool.emplace_back(marker);
    }
}

TouchView* TouchesView::NewMarker() {
    TouchView* source = template_.get();
    if (!source) {
        engine::Log::Error("TouchesView has no marker template");
        return nullptr;
    }
    return engine::Instantiate(*source, &transform());
}

TouchView* TouchesView::GetFromPool() {
    TouchView* marker = nullptr;
    // Skips references whose marker no longer exists; if none is left, a new one is made.
    while (!pool.empty() && !marker) {
        marker = pool.front().get();
        pool.pop_front();
    }
    if (!marker) marker = NewMarker();
    if (marker) marker->Appear();
    return marker;
}

TouchView* TouchesView::CreateTouch() {
    TouchView* marker = GetFromPool();
    if (marker) marker->Appear();
    return marker;
}

void TouchesView::ReturnToPool(TouchView& view) {
    // A marker queued twice could be handed to two pointers at once, so a repeated return is
    // ignored.
    const bool queued = std::any_of(pool.begin(), pool.end(), [&view](const engine::Ref<TouchView>& v) { return v.get() == &view; });
    if (!queued) pool.emplace_back(&view);
}

void TouchesView::Update() {
    touchesFromInput.clear();
    // While switched off the map stays empty, which makes the markers still in use disappear
    // through the same call below.
    if (showTouches) {
        for (const auto& t : TouchesManager::instance().touches)
            if (t) touchesFromInput[t->id] = t;
    }
    Utils::UpdateTemplatesDictionary<std::shared_ptr<Touch>, TouchView>(
        touchViewsFromInputTouches, touchesFromInput,
        [this](const std::shared_ptr<Touch>&) { return GetFromPool(); },
        [](const engine::Ref<TouchView>& view) {
            if (view) view->Disappear();
        },
        [](const std::shared_ptr<Touch>& touch, TouchView& view) { view.SetScreenPos(touch->currScreenCoo); });
}

}  // namespace KestruneTools
