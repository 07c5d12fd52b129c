#pragma once
// Build-tooling walks over content. The running game never calls it; a tool or a test does,
// on the main thread.
#include <functional>

namespace engine {
class SceneObject;
}

namespace KestruneTools {

class AssetsIterator {
public:
    // Calls `action` for every object of the active scene: each top-level object in the
    // scene's order, followed depth-first by its descendants in child order (Utils::
    // IterateChildren). False, with no call, when the active scene is not loaded (it is being
    // unloaded); true otherwise. The top-level list is taken before the walk starts.
    static bool IterateOpenedScene(const std::function<void(engine::SceneObject&)>& action);
};

}  // namespace KestruneTools
