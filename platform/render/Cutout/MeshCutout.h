#pragma once
// CPU clipping of a triangle mesh by a plane, and the cut-out of a model along an axis that
// the cut-out renderer draws: the part of the mesh on one side of a plane across the axis is
// kept, triangles that straddle the plane are cut at it, and the new corners take colours and
// uv interpolated along the cut edges. Works in the mesh's own (model) space; the source is
// never changed.
//
//   Mesh front = MeshCutout::CutAlongAxis(needle, back, point, 0.5f, false);  // rear half
#include "platform/render/Mesh.h"

#include <glm/vec3.hpp>

namespace render {

class MeshCutout {
public:
    // The part of `source` where dot(v - planePoint, planeNormal) <= 0 (a zero normal keeps
    // everything). Triangles with an index out of range are dropped.
    static Mesh ClipByPlane(const Mesh& source, const glm::vec3& planePoint, const glm::vec3& planeNormal);
    // The axis runs from axisStart (fraction 0) to axisEnd (fraction 1). Not inverted, the part
    // with fraction <= cutout is kept (cutout 0 keeps nothing, 1 the whole model); inverted,
    // the part with fraction >= 1 - cutout. cutout is clamped to 0..1 (NaN keeps nothing); an
    // axis of zero length keeps the whole model for a cutout above 0.
    static Mesh CutAlongAxis(const Mesh& source, const glm::vec3& axisStart, const glm::vec3& axisEnd, float cutout,
                             bool inverted);
};

}  // namespace render
