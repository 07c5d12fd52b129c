#pragma once
// The spine of a nails level's stitch: a regular stitch spine whose rope is a NailsThreadRope.
// Before every solve it hands the rope the circles of the nails manager's nails, so a nail
// that moves (or a level whose manager has no nails) is always seen as it stands now. The
// nails rope is used only with the nails manager: without one (logged once) the rope has no
// nails and behaves as the regular rope.
#include "game/Sewing/Nails/NailsThreadRope.h"
#include "game/Sewing/Play/SewingThreadSpine.h"

#include <boost/describe/class.hpp>

namespace Sewing {
class SewingNailsManager;
}

namespace PointNumbers {

class SewingNailsNail;

class SewingNailsThreadSpine : public Sewing::SewingThreadSpine {
public:
    SewingNailsThreadSpine();

    // The sewing manager's instance as the nails manager; none in a level without one.
    static Sewing::SewingNailsManager* sewingNailsManager();

    NailsThreadRope& nailsRope() { return static_cast<NailsThreadRope&>(rope()); }

    bool CheckInNailArea(const SewingNailsNail& nail, const glm::vec3& point);
    glm::vec2 NailIntersect(const SewingNailsNail& nail, glm::vec2 pPoint, glm::vec2 point);

    void SyncAnchors() override;

private:
    static NailsThreadRope::Nail CircleOf(const SewingNailsNail& nail);
    bool warnedNoManager_ = false;

    BOOST_DESCRIBE_CLASS(SewingNailsThreadSpine, (Sewing::SewingThreadSpine), (), (), ())
};

}  // namespace PointNumbers
