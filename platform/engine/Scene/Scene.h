#pragma once
// A loaded scene: its name, build index and the objects it owns. The kept-objects area
// ("DontDestroyOnLoad", build index -1) is a Scene too.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }

    // A new active top-level object in this scene.
    SceneObject& CreateObject(std::string name = "SceneObject");
    // Top-level objects in order.
    const std::vector<SceneObject*>& rootObjects() const { return roots_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }

private:
    friend class Lifecycle;
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend void DontDestroyOnLoad(SceneObject* object);

    void AddRoot(SceneObject* object, int index = -1);
    void RemoveRoot(SceneObject* object);
    // Moves the subtree under `top` (ownership included) into `target`; `top` is not made a
    // root there (the caller places it).
    void MoveSubtree(SceneObject* top, Scene& target);

    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine
