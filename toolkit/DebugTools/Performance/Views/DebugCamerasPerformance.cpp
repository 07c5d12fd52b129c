/*
 * Supplies the switch view with the cameras found in the scenes, leaving out those already being
 * destroyed.
 */
#include "toolkit/DebugTools/Performance/Views/DebugCamerasPerformance.h"

#include "platform/engine/Scene/SceneManager.h"
#include "platform/render/Camera.h"

namespace KestruneTools::DebugTools {

std::vector<engine::Component*> DebugCamerasPerformance::Collect() const {
    std::vector<engine::Component*> out;
    for (render::Camera* c : engine::FindObjectsOfType<render::Camera>(true))
        if (!c->IsDestroying()) out.push_back(c);
    return out;
}

}  // namespace KestruneTools::DebugTools
