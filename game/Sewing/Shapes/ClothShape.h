#pragma once
// The drawing of a cloth part as level data: coloured ellipses and polygons in the object's
// local plane, made into one layered triangle mesh on a MeshRenderer at creation. A piece with
// a more negative z lies nearer the camera (eyes over a face), and pieces of one z are drawn in
// their order, whatever way the part is turned.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace render {
struct Mesh;
}

namespace Sewing {

struct ShapePiece {
    std::string kind = "ellipse";  // "ellipse" (centre, radii) or "polygon" (points, convex)
    glm::vec2 center{0.0f, 0.0f};
    glm::vec2 radii{0.5f, 0.5f};
    std::vector<glm::vec2> points;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float z = 0.0f;
};
BOOST_DESCRIBE_STRUCT(ShapePiece, (), (kind, center, radii, points, color, z))

class ClothShape : public engine::Component {
public:
    std::vector<ShapePiece> pieces;

    // The triangles of the pieces, in order; a piece of an unknown kind or with fewer than
    // three points is skipped (logged).
    static render::Mesh BuildMesh(const std::vector<ShapePiece>& pieces, const std::string& where);
    // Whether a point of the part's local plane lies on the piece at least `inset` inside its
    // outline (a negative inset reaches that far beyond it). A piece that cannot be drawn covers
    // nothing.
    static bool PieceCovers(const ShapePiece& piece, glm::vec2 point, float inset = 0.0f);
    // Whether the point lies on any of the pieces (see PieceCovers).
    bool Covers(glm::vec2 point, float inset = 0.0f) const;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ClothShape, (), (pieces), (), ())
};

}  // namespace Sewing
