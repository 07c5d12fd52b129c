#pragma once
// The spine of a dot-to-dot stitch: a regular stitch spine whose rope is a StarChainThreadRope
// (the chain tightens from the last dot backwards and stops on the straight line between two
// dots). A closed stitch's last point is its end dot's world position, z included. With
// drawDebug the rope is drawn as a developer line every frame, coloured by whether it is fully
// tight.
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/StarChain/StarChainThreadRope.h"

#include <boost/describe/class.hpp>

namespace Sewing {

class StarChainThreadSpine : public SewingThreadSpine {
public:
    bool drawDebug = false;

    StarChainThreadSpine();

    StarChainThreadRope& starChainRope() { return static_cast<StarChainThreadRope&>(rope()); }
    // The end dot's world position (z included) once the stitch is closed; the chain's last
    // point while it is open.
    glm::vec3 LastPoint() const;

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(StarChainThreadSpine, (SewingThreadSpine), (drawDebug), (), ())
};

}  // namespace Sewing
