#pragma once
// Utils helpers that keep item views (components on their own objects, cloned from a template)
// in step with data: by position (UpdateTemplatesList: views are reused, hidden, never
// destroyed) or by 64-bit id (UpdateTemplatesDictionary: views are created and destroyed as
// ids appear and vanish). The caller owns `views`. Main thread only.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Instantiate.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace KestruneTools::Utils {

// Shows `count` views: the list grows by clones of `template_` under `parent` (the template's
// parent when null), the first `count` are activated, `updateViews` runs, the rest are hidden.
// A template that stands under `parent` is item view 0 of a fresh list; with
// `findExistingItems` an empty list first takes every T already under `parent`.
template <class T>
void UpdateTemplatesList(std::vector<engine::Ref<T>>& views, int count, T& template_, engine::Transform* parent = nullptr,
                         const std::function<void()>& updateViews = {}, bool findExistingItems = false) {
    engine::Transform* templateParent = template_.transform().parent();
    if (!parent) parent = templateParent;
    auto contains = [&views](T* item) {
        return std::any_of(views.begin(), views.end(), [item](const engine::Ref<T>& v) { return v.get() == item; });
    };
    if (findExistingItems && views.empty() && parent) {
        for (T* item : parent->gameObject().template GetComponentsInChildren<T>(true))
            if (!contains(item)) views.emplace_back(item);
    }
    if (templateParent == parent && !contains(&template_)) views.emplace_back(&template_);
    while (static_cast<int>(views.size()) < count) views.emplace_back(engine::Instantiate(template_, parent));
    for (int i = 0; i < count; ++i)
        if (T* v = views[static_cast<std::size_t>(i)].get()) v->gameObject().SetActive(true);
    if (updateViews) updateViews();
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < views.size(); ++i)
        if (T* v = views[i].get()) v->gameObject().SetActive(false);
}

// One view per model, in order: updateView(model i, view i).
template <class T1, class T2>
void UpdateTemplatesList(std::vector<engine::Ref<T2>>& views, const std::vector<T1>& data, T2& template_,
                         engine::Transform* parent, const std::function<void(const T1&, T2&)>& updateView,
                         bool findExistingItems = false) {
    const int count = static_cast<int>(data.size());
    UpdateTemplatesList<T2>(
        views, count, template_, parent,
        [&]() {
            for (int i = 0; i < count; ++i)
                if (T2* v = views[static_cast<std::size_t>(i)].get()) {
                    if (updateView) updateView(data[static_cast<std::size_t>(i)], *v);
                }
        },
        findExistingItems);
}

template <class T1, class T2>
void UpdateTemplatesList(std::vector<engine::Ref<T2>>& views, const std::vector<T1>& data, T2& template_,
                         const std::function<void(const T1&, T2&)>& updateView) {
    UpdateTemplatesList<T1, T2>(views, data, template_, nullptr, updateView, false);
}

// Views by id: an id in both gets one updateView; a vanished id (or a view destroyed by other
// code) gets destroyView (when given) and leaves `views`; a new id gets createView, then
// updateView.
template <class T1, class T2>
void UpdateTemplatesDictionary(std::map<std::int64_t, engine::Ref<T2>>& views, const std::map<std::int64_t, T1>& data,
                               const std::function<T2*(const T1&)>& createView,
                               const std::function<void(const engine::Ref<T2>&)>& destroyView,
                               const std::function<void(const T1&, T2&)>& updateView) {
    std::vector<std::int64_t> toRemove;
    for (auto& [id, view] : views) {
        auto model = data.find(id);
        if (model == data.end() || !view) {
            if (destroyView) destroyView(view);
            toRemove.push_back(id);
        } else if (updateView) {
            updateView(model->second, *view);
        }
    }
    for (std::int64_t id : toRemove) views.erase(id);
    for (const auto& [id, model] : data) {
        if (views.contains(id)) continue;
        T2* view = createView ? createView(model) : nullptr;
        views[id] = view;
        if (view && updateView) updateView(model, *view);
    }
}

// The same with views cloned from each model's template under `parent`; vanished views are
// destroyed at the end of the frame.
template <class T1, class T2>
void UpdateTemplatesDictionary(std::map<std::int64_t, engine::Ref<T2>>& views, const std::map<std::int64_t, T1>& data,
                               const std::function<T2&(const T1&)>& getTemplate, engine::Transform* parent,
                               const std::function<void(const T1&, T2&)>& updateView) {
    UpdateTemplatesDictionary<T1, T2>(
        views, data, [&](const T1& model) { return engine::Instantiate(getTemplate(model), parent); },
        [](const engine::Ref<T2>& view) {
            if (view) engine::Destroy(&view->gameObject());
        },
        updateView);
}

}  // namespace KestruneTools::Utils
