#pragma once
// Utils helpers over the engine's scene: safe setters that do nothing on an object that no
// longer exists (they take engine::Ref, which reads empty once the object is gone), hierarchy
// walks, destruction, component lookup with creation, interface searches, positions with
// rotations, screen tests and timed moves. Main thread only.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Bounds.h"
#include "toolkit/core/Scene/PositionRotation.h"
#include "toolkit/core/Scene/ScreenOrientation.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace render {
class Animator;
class Camera;
}  // namespace render

namespace physics {
class Rigidbody2D;
}

namespace KestruneTools::Utils {

// Safe setters.
void SetActiveSafe(const engine::Ref<engine::SceneObject>& go, bool val);
void SetActiveSafe(const engine::Ref<engine::Component>& c, bool val);
// For UI images and labels: an image with SetSprite, or one whose sprite is the plain field
// `sprite` (ui::Image); a label with SetText.
template <class Image, class Sprite>
void SetSpriteSafe(const engine::Ref<Image>& image, const Sprite& sprite) {
    if (!image) return;
    if constexpr (requires { image->SetSprite(sprite); }) {
        image->SetSprite(sprite);
    } else {
        image->sprite = sprite;
    }
}
template <class Label>
void SetTextSafe(const engine::Ref<Label>& label, const std::string& str) {
    if (label) label->SetText(str);
}
template <class T>
void Safe(const engine::Ref<T>& component, const std::function<void(T&)>& action) {
    if (component && action) action(*component);
}

// Hierarchy.
// The first direct child named exactly `name`; null when none.
engine::Transform* GetChild(engine::Transform& transform, std::string_view name);
// Names from the top ancestor down to the transform, joined with ".".
std::string FullName(const engine::Transform& transform);
// Pre-order: the node, then each child's walk in child order.
void IterateChildren(engine::Transform& transform, const std::function<void(engine::Transform&)>& action);
void IterateChildren(engine::SceneObject& go, const std::function<void(engine::SceneObject&)>& action);
// Puts the object and every descendant on `layer`; a layer outside 0..31 is logged once and
// changes nothing.
void SetLayerRecursively(engine::SceneObject& go, int layer);
// Active top-level transforms of the loaded scenes, without those named "New Game Object".
std::vector<engine::Transform*> GetAllEnabledRootTransformsOnScene();
void SetDefaultLocalPosition(engine::Transform& transform);
PositionRotation GetPositionRotation(const engine::Transform& transform);
void SetPositionRotation(engine::Transform& transform, const PositionRotation& posRot);
PositionRotation GetLocalPositionRotation(const engine::Transform& transform);
void SetLocalPositionRotation(engine::Transform& transform, const PositionRotation& posRot);
// A box of size zero at the transform's world position, grown to enclose every renderer of
// the subtree's active objects (the object's own included).
render::Bounds GetBoundsWithChildren(engine::Transform& transform);

// Destruction (the running game is always "playing": destroys are deferred to the frame's end).
void DestroyAlways(engine::Transform& transform);
// Last child first.
void DestroyChildren(engine::Transform& transform);
void DestroyChildrenImmediate(engine::Transform& transform);
bool DestroyIfPlaying(engine::Component& component);
void DestroyEditOrPlayMode(engine::SceneObject& go);

// Components.
template <class T>
T& GetOrAddComponent(engine::SceneObject& go) {
    if (T* found = go.GetComponent<T>()) return *found;
    return go.AddComponent<T>();
}
template <class T>
T& GetOrAddTransform(engine::SceneObject& go) {
    return GetOrAddComponent<T>(go);
}
// Components of the subtree that are a T (T may be an interface), the object's own first.
template <class T>
std::vector<T*> GetInterfacesInChildren(engine::Transform& transform, bool includeInactive = false) {
    return transform.gameObject().GetComponentsInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> GetInterfacesInChildren(engine::SceneObject& go) {
    return go.GetComponentsInChildren<T>(false);
}
template <class T>
void IterateInterfacesInScene(const std::function<void(T&)>& action) {
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().rootObjects())
        for (T* found : root->GetComponentsInChildren<T>(false)) action(*found);
}
// Every loaded T, active or not.
template <class T>
std::vector<T*> FindSceneObjectsWithInactive() {
    return engine::FindObjectsOfType<T>(true);
}
template <class T>
void IterateSceneObjectsWithInactive(const std::function<void(T&)>& action) {
    for (T* found : FindSceneObjectsWithInactive<T>()) action(*found);
}

// Screen and orientation.
// Viewport x and y of `pos` within [0, 1] for `camera` (the main camera when null); false
// without any camera.
bool IsInsideScreen(const glm::vec3& pos, const render::Camera* camera = nullptr);
bool IsVertical(ScreenOrientation orientation);
bool IsHorizontal(ScreenOrientation orientation);
// By the screen's size; a square screen counts as horizontal.
bool IsVertical();
bool IsHorizontal();
// Velocity and angular velocity to zero.
void Stop(physics::Rigidbody2D& body);
// Paths of the files in `folder` and its sub-folders named "*.<extension>", sorted; none
// (logged) when the folder does not exist.
std::vector<std::string> GetFiles(const std::string& folder, const std::string& extension);
// Editor queries; fixed answers in the running game.
inline bool TemplateChangesAllowed(const engine::SceneObject&) { return true; }
inline bool IsTemplateOpened() { return false; }

// Animation (the animator's states are its clips).
// Only when the animator's object is active in the hierarchy: plays `animation` from the
// normalised time `progress` and settles it at once.
void UpdateShownAnimation(const std::string& animation, float progress, render::Animator& animator);
// Clip name to clip; throws std::invalid_argument when two clips share a name.
std::map<std::string, render::AnimationClip> GetClipsDict(const render::Animator& animator);

// Timed changes: each frame the value moves by the progress of AsyncUtils::SecondsWithProgress;
// they stop quietly when the transform goes away. Start or await them at once (they keep a Ref
// to the transform from their first step on).
engine::Routine MovingTo(engine::Transform& transform, glm::vec3 tgtPos, float duration, bool realtime = false,
                         bool local = false);
engine::Routine ScalingTo(engine::Transform& transform, float tgtScale, float duration, bool realTime = false);

}  // namespace KestruneTools::Utils
