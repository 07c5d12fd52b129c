/*
 * Implements the scene helpers that are not templates, keeping no state between calls. Work on a
 * whole subtree, such as setting layers or measuring bounds, goes through the recursive
 * IterateChildren, so its visiting order and its copying of child lists hold for them too.
 * Destruction is deferred through engine::Destroy except in DestroyChildrenImmediate. The timed
 * moves are coroutines that read their start value once and then write interpolated values from a
 * progress callback, through a Ref that is tested on each call.
 */
#include "toolkit/core/Scene/SceneObjectUtils.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "toolkit/core/Time/AsyncUtils.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace KestruneTools::Utils {

void SetActiveSafe(const engine::Ref<engine::SceneObject>& go, bool val) {
    if (go) go->SetActive(val);
}

// Switches the component's whole scene object, not just the component.
void SetActiveSafe(const engine::Ref<engine::Component>& c, bool val) {
    if (c) c->gameObject().SetActive(val);
}

engine::Transform* GetChild(engine::Transform& transform, std::string_view name) {
    for (engine::Transform* child : transform.children())
        if (child->gameObject().name() == name) return child;
    return nullptr;
}

// Climbs from the transform to the top, putting each ancestor's name in front: "C", then "B.C",
// then "A.B.C".
std::string FullName(const engine::Transform& transform) {
    std::string out = transform.gameObject().name();
    for (const engine::Transform* t = transform.parent(); t; t = t->parent())
        out.insert(0, t->gameObject().name() + ".");
    return out;
}

// The child list is read after the action has run on the node, so children the action adds to that
// node are visited as well. The copy holds plain pointers, so an action must not immediately
// destroy a sibling that is still waiting; a deferred destroy leaves it valid for the walk.
void IterateChildren(engine::Transform& transform, const std::function<void(engine::Transform&)>& action) {
    if (action) action(transform);
    // A copy: the action may re-parent or add children.
    const std::vector<engine::Transform*> children = transform.children();
    for (engine::Transform* child : children) IterateChildren(*child, action);
}

void IterateChildren(engine::SceneObject& go, const std::function<void(engine::SceneObject&)>& action) {
    IterateChildren(go.transform(), [&](engine::Transform& t) {
        // The lambda wrapped around the action is never empty, so the other overload's test cannot
        // catch an empty action. Without this one, calling it would throw std::bad_function_call.
        if (action) action(t.gameObject());
    });
}

void SetLayerRecursively(engine::SceneObject& go, int layer) {
    // Checked before the walk, so a bad layer gives one log entry instead of one per object and
    // leaves no subtree half changed.
    if (layer < 0 || layer >= engine::SceneObject::kLayerCount) {
        engine::Log::Error("SetLayerRecursively '{0}': layer {1} is outside 0..{2}", go.name(), layer,
                           engine::SceneObject::kLayerCount - 1);
        return;
    }
    IterateChildren(go, [layer](engine::SceneObject& o) { o.SetLayer(layer); });
}

std::vector<engine::Transform*> GetAllEnabledRootTransformsOnScene() {
    std::vector<engine::Transform*> out;
    for (engine::Scene* scene : engine::SceneManager::loadedScenes())
        for (engine::SceneObject* root : scene->rootObjects())
            if (root->activeInHierarchy() && root->name() != "New Game Object") out.push_back(&root->transform());
    return out;
}

// Resets rotation and scale as well as position. All three are local, so the transform ends up
// aligned with its parent.
void SetDefaultLocalPosition(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    // glm's constructor takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

PositionRotation GetPositionRotation(const engine::Transform& transform) {
    return {transform.position(), transform.rotation()};
}

void SetPositionRotation(engine::Transform& transform, const PositionRotation& posRot) {
    transform.SetRotation(posRot.rotation);
    transform.SetPosition(posRot.position);
}

PositionRotation GetLocalPositionRotation(const engine::Transform& transform) {
    return {transform.localPosition(), transform.localRotation()};
}

void SetLocalPositionRotation(engine::Transform& transform, const PositionRotation& posRot) {
    transform.SetLocalPosition(posRot.position);
    transform.SetLocalRotation(posRot.rotation);
}

render::Bounds GetBoundsWithChildren(engine::Transform& transform) {
    // The box starts as a point, so the transform's own position stays inside the result even when
    // no renderer is near it. With the transform at x = 0 and one renderer spanning 5 to 6, the
    // box spans 0 to 6.
    render::Bounds bounds(transform.position(), glm::vec3(0.0f));
    IterateChildren(transform, [&](engine::Transform& t) {
        // Leaves only this node out; the walk still goes on to its children, which fail the same
        // test because their ancestor is inactive.
        if (!t.gameObject().activeInHierarchy()) return;
        for (render::Renderer* r : t.gameObject().GetComponents<render::Renderer>()) bounds.Encapsulate(r->bounds());
    });
    return bounds;
}

void DestroyAlways(engine::Transform& transform) { engine::Destroy(&transform.gameObject()); }

void DestroyChildren(engine::Transform& transform) {
    // Iterates over a copy, so the loop does not depend on what destruction does to the
    // transform's own list.
    const std::vector<engine::Transform*> children = transform.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyAlways(**it);
}

void DestroyChildrenImmediate(engine::Transform& transform) {
    // Destroying one child at once can run code that removes another. The Refs then read empty and
    // the loop skips them, where plain pointers would dangle.
    std::vector<engine::Ref<engine::SceneObject>> children;
    for (engine::Transform* child : transform.children()) children.emplace_back(&child->gameObject());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it) engine::DestroyImmediate(it->get());
}

// The result is always true, because the request is made unconditionally.
bool DestroyIfPlaying(engine::Component& component) {
    engine::Destroy(&component);
    return true;
}

void DestroyEditOrPlayMode(engine::SceneObject& go) { engine::Destroy(&go); }

bool IsInsideScreen(const glm::vec3& pos, const render::Camera* camera) {
    if (!camera) camera = render::Camera::main();
    if (!camera) return false;
    const render::PixelRect rect = camera->pixelRect();
    // An empty view has no inside, and this also keeps the divisions below away from zero.
    if (!(rect.width > 0) || !(rect.height > 0)) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(pos);
    // Makes the pixel position relative to the camera's own rectangle: with rect.x = 100 and width
    // 200, a screen x of 250 gives 0.75.
    const float x = (screen.x - rect.x) / rect.width;
    const float y = (screen.y - rect.y) / rect.height;
    return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

bool IsVertical(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

bool IsHorizontal(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

bool IsVertical() { return engine::Application::screenWidth() < engine::Application::screenHeight(); }
bool IsHorizontal() { return !IsVertical(); }

void Stop(physics::Rigidbody2D& body) {
    body.SetVelocity(glm::vec2(0.0f));
    body.SetAngularVelocity(0.0f);
}

void UpdateShownAnimation(const std::string& animation, float progress, render::Animator& animator) {
    if (!animator.gameObject().activeInHierarchy()) return;
    animator.Play(animation, progress);
    // A step of zero length applies the new state now without moving time past `progress`.
    animator.Advance(0.0f);
}

std::map<std::string, render::AnimationClip> GetClipsDict(const render::Animator& animator) {
    std::map<std::string, render::AnimationClip> out;
    // emplace never overwrites, so a repeated name is noticed here instead of silently losing a
    // clip. The exception discards the partly filled map.
    for (const render::AnimationClip& clip : animator.clips)
        if (!out.emplace(clip.name, clip).second)
            throw std::invalid_argument("an item with the same key has already been added: " + clip.name);
    return out;
}

std::vector<std::string> GetFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        engine::Log::Error("GetFiles: no folder {0}", folder);
        return out;
    }
    // The extension is passed without its dot: "png" matches "a.png", while ".png" would look for
    // names ending in "..png". The comparison is case-sensitive.
    const std::string suffix = "." + extension;
    // The error_code forms keep file system errors from throwing. If the walk cannot start or go
    // on, the loop ends and the paths found so far are returned.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (name.size() > suffix.size() - 1 && name.ends_with(suffix)) out.push_back(it->path().string());
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// The Ref is made inside: g++ 12 mishandles class-type parameters copied into coroutine frames.
engine::Routine MovingTo(engine::Transform& target, glm::vec3 tgtPos, float duration, bool realtime, bool local) {
    const engine::Ref<engine::Transform> transform(&target);
    // Read once, so the path stays a straight line from here even if other code moves the
    // transform meanwhile. `tgtPos` is in the same space, local or world, as chosen by `local`.
    const glm::vec3 start = local ? transform->localPosition() : transform->position();
    const std::function<void(float)> onProgress = [transform, start, tgtPos, local](float p) {
        if (!transform) return;
        // Clamping stops at the target if progress overshoots: from 0 to 10, p = 0.25 gives 2.5
        // and p = 1.2 gives 10.
        const glm::vec3 v = start + (tgtPos - start) * std::clamp(p, 0.0f, 1.0f);
        if (local) transform->SetLocalPosition(v);
        else transform->SetPosition(v);
    };
    co_await AsyncUtils::SecondsWithProgress(duration, onProgress, realtime);
}

engine::Routine ScalingTo(engine::Transform& target, float tgtScale, float duration, bool realTime) {
    const engine::Ref<engine::Transform> transform(&target);
    // Only x is read and the result goes to all three axes, so an uneven scale becomes uniform at
    // the first progress call: (2, 1, 1) heading for 4 is (3, 3, 3) at p = 0.5.
    const float start = transform->localScale().x;
    const std::function<void(float)> onProgress = [transform, start, tgtScale](float p) {
        if (!transform) return;
        const float s = start + (tgtScale - start) * std::clamp(p, 0.0f, 1.0f);
        transform->SetLocalScale(glm::vec3(s));
    };
    co_await AsyncUtils::SecondsWithProgress(duration, onProgress, realTime);
}

}  // namespace KestruneTools::Utils
