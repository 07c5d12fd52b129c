/*
 * Browses the scene hierarchy one level at a time and switches objects on and off. curr is the
 * transform whose children are listed; when it is null the scene roots are listed. Each navigation
 * step or switch ends in UpdateView, which rebuilds the models and refills the reusable rows.
 * Awake must come before OnEnable, because the protected set is worked out from the object it
 * stores.
 */
#include "toolkit/DebugTools/ChromaKey/SceneDisablingView.h"

#include "platform/engine/Scene/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/core/Scene/SceneObjectUtils.h"

#include <algorithm>
#include <fmt/format.h>

namespace KestruneTools::DebugTools::ChromaKey {
namespace {

// Ancestors count too: switching off a parent also deactivates everything below it.
void AddWithAncestors(std::set<const engine::Transform*>& out, const engine::Transform* t) {
    for (; t; t = t->parent()) out.insert(t);
}

}  // namespace

void SceneDisablingView::Awake(engine::SceneObject& self) {
    self_ = &self;
    backParent.onClick.Add([this] { OnToParentPressed(); });
}

void SceneDisablingView::OnEnable() {
    if (!transformsInited) CollectRoots();
    // Each opening starts again at the root list.
    curr.reset();
    UpdateView();
}

const std::vector<engine::Ref<engine::Transform>>& SceneDisablingView::roots() {
    if (!transformsInited) CollectRoots();
    return roots_;
}

void SceneDisablingView::CollectRoots() {
    transformsInited = true;
    std::vector<engine::Ref<engine::Transform>> previous = std::move(roots_);
    roots_.clear();
    for (engine::Transform* t : Utils::GetAllEnabledRootTransformsOnScene()) roots_.emplace_back(t);
    // A root known before stays listed even if the new search does not return it, unless it is
    // gone, being destroyed or now has a parent.
    for (auto& p : previous) {
        engine::Transform* t = p.get();
        if (!t || t->gameObject().IsDestroying() || t->parent()) continue;
        if (std::none_of(roots_.begin(), roots_.end(), [t](const auto& r) { return r.get() == t; })) roots_.emplace_back(t);
    }
    CollectProtected();
}

// Gathers what the browser needs to stay usable: its own object, the event systems and the camera
// that draws it, each with its ancestors.
void SceneDisablingView::CollectProtected() {
    protectedTransforms.clear();
    engine::SceneObject* self = self_.get();
    if (self) AddWithAncestors(protectedTransforms, &self->transform());
    for (ui::EventSystem* e : engine::FindObjectsOfType<ui::EventSystem>(true)) AddWithAncestors(protectedTransforms, &e->transform());
    render::Camera* camera = nullptr;
    // A canvas that is not a screen overlay names its own camera; in other cases the main camera
    // is protected.
    const ui::Canvas* canvas = self ? self->GetComponentInParent<ui::Canvas>() : nullptr;
    if (canvas && canvas->renderMode != ui::RenderMode::ScreenSpaceOverlay) camera = canvas->worldCamera.get();
    else camera = render::Camera::main();
    if (camera) AddWithAncestors(protectedTransforms, &camera->transform());
}

// Climbs to the root, then joins the names from the top down: for "Arm" under "Body" the depth is
// 2 and the path starts with "Body". Null gives depth 0 and an empty path.
std::pair<int, std::string> SceneDisablingView::GetDepthPath(const engine::Transform* t) {
    std::vector<const engine::Transform*> chain;
    for (; t; t = t->parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += PathSeparator;
        path += (*it)->gameObject().name();
    }
    return {static_cast<int>(chain.size()), path};
}

void SceneDisablingView::UpdateView() {
    programChange = true;
    const engine::Transform* c = curr.get();
    const auto [depth, path] = GetDepthPath(c);
    depthLabel.text = fmt::format("depth {0}", depth);
    pathLabel.text = path;
    backParent.visible = c != nullptr;
    transformModels.clear();
    if (!c) {
        for (auto& r : roots())
            if (r && !r->gameObject().IsDestroying()) transformModels.push_back(r);
    } else {
        for (engine::Transform* child : c->children())
            if (!child->gameObject().IsDestroying()) transformModels.emplace_back(child);
    }
    while (transformViews.size() < transformModels.size()) transformViews.push_back(std::make_unique<TransformView>());
    // Rows are only ever added. After going from ten children to three, seven spare rows remain,
    // and AppendControls leaves them out by stopping at the model count.
    for (std::size_t i = 0; i < transformModels.size(); ++i) transformViews[i]->Show(*transformModels[i], *this);
    programChange = false;
}

void SceneDisablingView::AppendControls(std::vector<DebugControl*>& out) {
    out.push_back(&depthLabel);
    out.push_back(&pathLabel);
    out.push_back(&backParent);
    for (std::size_t i = 0; i < transformModels.size() && i < transformViews.size(); ++i) {
        if (!transformModels[i]) continue;  // gone since the last rebuild
        TransformView& row = *transformViews[i];
        for (DebugControl* c : std::initializer_list<DebugControl*>{&row.enabledCheckbox, &row.nameLabel, &row.childCountLabel,
                                                                    &row.toChildrenParent})
            out.push_back(c);
    }
}

void SceneDisablingView::ShowTransform(engine::Transform* t) {
    curr = t;
    UpdateView();
}

void SceneDisablingView::OnToParentPressed() {
    engine::Transform* c = curr.get();
    // From a root the parent is null, which leads back to the root list; so does a current
    // transform that has been destroyed.
    curr = c ? c->parent() : nullptr;
    UpdateView();
}

void SceneDisablingView::SetTransformEnabled(engine::Transform& t, bool enabled) {
    // A protected transform or an unchanged flag ends the call with no rebuild and no event.
    if (IsProtected(t) || t.gameObject().activeSelf() == enabled) return;
    t.gameObject().SetActive(enabled);
    UpdateView();
    // Invoked last, so listeners find the rows already rebuilt.
    onSetTransformEnabled.Invoke(t, enabled);
}

}  // namespace KestruneTools::DebugTools::ChromaKey
