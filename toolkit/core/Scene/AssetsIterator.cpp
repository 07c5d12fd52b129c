/*
 * Runs the caller's action over the active scene by passing each top-level object to
 * Utils::IterateChildren, once the scene is known to be loaded.
 */
#include "toolkit/core/Scene/AssetsIterator.h"

#include "platform/engine/Scene/Scene.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/core/Scene/SceneObjectUtils.h"

#include <vector>

namespace KestruneTools {

bool AssetsIterator::IterateOpenedScene(const std::function<void(engine::SceneObject&)>& action) {
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    if (!scene.isLoaded()) return false;
    // Top-level objects that the action itself creates are not walked in this call.
    const std::vector<engine::SceneObject*> roots = scene.rootObjects();
    for (engine::SceneObject* root : roots) Utils::IterateChildren(*root, action);
    return true;
}

}  // namespace KestruneTools
