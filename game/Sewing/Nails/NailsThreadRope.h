#pragma once
// The rope of a nails level: the regular rope (ThreadRope) whose two walks, after every point
// they place, test the level's nails in order and move a point that lands near a nail onto a
// path around it, so the thread wraps around nails instead of crossing them. Everything else
// (segment lengths, payout, the pinned first point, the second tip walk, shortening) is the
// regular rope's.
//
// Plain model like its base: the nails spine copies the nails' circles into `nails` before each
// solve (SewingNailsThreadSpine::SyncAnchors). A solve still never allocates.
#include "game/Sewing/Thread/ThreadRope.h"

#include <glm/vec2.hpp>

#include <vector>

namespace PointNumbers {

class NailsThreadRope : public Sewing::ThreadRope {
public:
    struct Nail {
        glm::vec2 center{0.0f};
        float radius = 0.1f;
    };

    // The level's nails in the order they are tested; the owner keeps them current.
    std::vector<Nail> nails;

    NailsThreadRope() : ThreadRope(WithPointHook{}) {}

    // Whether a placed point is near enough to the nail to be tested against it: its squared
    // distance to the centre is at most radius + sewingSegmentLength (the squared distance is
    // compared with the plain sum, which reaches a little farther than one segment from small
    // nails).
    bool CheckInNailArea(const Nail& nail, const glm::vec3& point) const;
    // Where a point placed from pPoint towards point goes with the nail in the way: point
    // itself when the segment between them misses the circle and point lies outside it;
    // otherwise one rope segment from pPoint towards the tangent point of the circle on the
    // side the point was heading to. Degenerate positions (a point on the centre) give zero
    // directions, never a division by zero.
    glm::vec2 NailIntersect(const Nail& nail, glm::vec2 pPoint, glm::vec2 point) const;

protected:
    glm::vec3 OnPointPlaced(const glm::vec3& neighbour, const glm::vec3& placed) override;
};

}  // namespace PointNumbers
