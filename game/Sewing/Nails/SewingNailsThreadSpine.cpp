/*
 * Connects the scene's nails to the rope model of a stitch. The constructor gives the base spine a
 * nails rope, and SyncAnchors refreshes that rope's circles from the manager before a solve. The
 * two query methods convert a nail to a circle and leave the geometry to the rope.
 */
#include "game/Sewing/Nails/SewingNailsThreadSpine.h"

#include "game/Sewing/Nails/SewingNailsManager.h"
#include "game/Sewing/Nails/SewingNailsNail.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"

#include <memory>

namespace PointNumbers {

// nailsRope() casts the base's rope without a check, which is valid only because this rope type is
// created here.
SewingNailsThreadSpine::SewingNailsThreadSpine() : SewingThreadSpine(std::make_unique<NailsThreadRope>()) {}

Sewing::SewingNailsManager* SewingNailsThreadSpine::sewingNailsManager() {
    // The dynamic cast gives null both when there is no manager and when it is a regular one.
    return dynamic_cast<Sewing::SewingNailsManager*>(Sewing::SewingManager::instance());
}

NailsThreadRope::Nail SewingNailsThreadSpine::CircleOf(const SewingNailsNail& nail) {
    return {glm::vec2(nail.Position()), nail.radius};
}

bool SewingNailsThreadSpine::CheckInNailArea(const SewingNailsNail& nail, const glm::vec3& point) {
    return nailsRope().CheckInNailArea(CircleOf(nail), point);
}

glm::vec2 SewingNailsThreadSpine::NailIntersect(const SewingNailsNail& nail, glm::vec2 pPoint, glm::vec2 point) {
    return nailsRope().NailIntersect(CircleOf(nail), pPoint, point);
}

void SewingNailsThreadSpine::SyncAnchors() {
    SewingThreadSpine::SyncAnchors();
    std::vector<NailsThreadRope::Nail>& circles = nailsRope().nails;
    const Sewing::SewingNailsManager* manager = sewingNailsManager();
    if (!manager) {
        // Drops circles from an earlier sync, so the rope stops bending around nails that no
        // manager lists.
        circles.clear();
        if (!warnedNoManager_) {
            warnedNoManager_ = true;
            engine::Log::Error("nails stitch {0}: the level has no Sewing.SewingNailsManager, the thread ignores nails",
                               gameObject().name());
        }
        return;
    }
    // Sized once: the list of nails never changes, so later solves write in place.
    std::size_t n = 0;
    for (const auto& ref : manager->nails) {
        // Empty references are skipped without leaving a gap: with the second of three missing,
        // the first and third fill slots 0 and 1 and n ends at 2.
        if (const SewingNailsNail* nail = ref.get()) {
            if (n < circles.size()) {
                circles[n] = CircleOf(*nail);
            } else {
                circles.push_back(CircleOf(*nail));
            }
            ++n;
        }
    }
    // Cuts off circles left from a longer earlier list.
    circles.resize(n);
}

}  // namespace PointNumbers
