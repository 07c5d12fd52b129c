/*
 * World values are worked out on demand: each getter recurses through parent_ and nothing is
 * cached, so a changed local value shows in all descendants at the next read. World setters go the
 * other way and store a local value converted through the parent. The rest keeps the hierarchy,
 * where an object is listed either in its parent's children_ or among its scene's roots, and
 * SetParent and SetSiblingIndex edit those lists.
 */
#include "platform/engine/Scene/Transform.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Lifecycle.h"
#include "platform/engine/Scene/Scene.h"
#include "platform/engine/Scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

Transform::Transform() = default;

glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = glm::quat(glm::radians(degrees)); }

// Points are scaled first, then rotated, then moved, because each glm call multiplies on the
// right. With scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    // localPosition_ is a point in the parent's space, so it goes through the parent's matrix, not
    // this transform's own.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const glm::quat& world) {
    // Cancels the parent's rotation from the left, the side on which rotation() multiplies it in.
    // Normalizing keeps rounding errors from building up over repeated calls.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    // A w of 0 drops the translation column of the matrix.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the transform itself, so this refuses self-parenting too. A cycle
    // would make the recursive world getters and root() run forever.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("cannot put '{0}' under its own descendant '{1}'", name(), parent->name());
        return;
    }
    SceneObject& me = gameObject();
    if (me.destroying_ || (parent && parent->gameObject().destroying_)) return;

    // Read before any link changes, since these values are computed through the old parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    Scene* fromScene = me.scene_;
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (fromScene) {
        fromScene->RemoveRoot(&me);
    }
    parent_ = parent;
    // An object losing its parent stays in its current scene and becomes a root there.
    Scene* toScene = parent ? parent->gameObject().scene_ : fromScene;
    if (fromScene && toScene && fromScene != toScene) fromScene->MoveSubtree(&me, *toScene);
    if (parent) {
        parent->children_.push_back(this);
    } else if (toScene) {
        toScene->AddRoot(&me);
    }

    // The setters convert through the new parent_, so this must follow the relinking. Without the
    // flag the local values stay and the object may jump in the world.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent's scale is 0 there is nothing to divide by, and the world scale is stored as it
        // is.
        for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
    }
    // Comes last, once links, scene lists and local values have all reached their new state.
    Lifecycle::RefreshHierarchy(me);
}


int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const Scene* scene = gameObject().scene();
    if (!scene) return 0;
    const auto& roots = scene->rootObjects();
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        std::erase(list, this);
        // Clamped after the removal, when the list is one shorter: with three siblings, an index
        // of 5 becomes 2, which is the end.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
        return;
    }
    Scene* scene = gameObject().scene_;
    if (!scene) return;
    scene->RemoveRoot(&gameObject());
    index = std::clamp(index, 0, static_cast<int>(scene->rootObjects().size()));
    scene->AddRoot(&gameObject(), index);
}

// Relies on the clamping in SetSiblingIndex to turn the huge index into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        // For the last name slash is npos, and substr then takes all that is left.
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_) {
            if (c->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    // t is still this only when the path was empty, which counts as not found.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

}  // namespace engine
