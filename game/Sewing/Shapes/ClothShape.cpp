/*
 * Turns a list of coloured ellipses and polygons into one triangle mesh and answers whether a
 * point lies on them. Awake builds the mesh once and hands it to the MeshRenderer, adding one if
 * needed. Covers works on the pieces themselves and not on the mesh, so a later change to them
 * alters the answers but not the drawing.
 */
#include "game/Sewing/Shapes/ClothShape.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>

namespace Sewing {

namespace {
// Corners of the polygon that stands for an ellipse, one every 9 degrees.
constexpr int kEllipseSteps = 40;
}

render::Mesh ClothShape::BuildMesh(const std::vector<ShapePiece>& pieces, const std::string& where) {
    render::Mesh mesh;
    // Flat artwork: patches keep lying over the cloth however the toy is turned.
    mesh.layered = true;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ShapePiece& piece = pieces[i];
        std::vector<glm::vec2> outline;
        if (piece.kind == "ellipse") {
            for (int s = 0; s < kEllipseSteps; ++s) {
                const float a = glm::two_pi<float>() * static_cast<float>(s) / kEllipseSteps;
                outline.push_back(piece.center + glm::vec2(std::cos(a) * piece.radii.x, std::sin(a) * piece.radii.y));
            }
        } else if (piece.kind == "polygon") {
            outline = piece.points;
        } else {
            engine::Log::Error("{0}: shape piece {1} has unknown kind \"{2}\"", where, i, piece.kind);
            continue;
        }
        if (outline.size() < 3) {
            engine::Log::Error("{0}: shape piece {1} has fewer than three points", where, i);
            continue;
        }
        // A fan around the centroid (pieces are convex or star-shaped about it).
        glm::vec2 centre(0.0f);
        for (const auto& p : outline) centre += p;
        centre /= static_cast<float>(outline.size());
        const render::Color color{piece.color.r, piece.color.g, piece.color.b, piece.color.a};
        // Indices count over the whole mesh, so each piece starts from the number of vertices
        // already there. Every vertex gets a colour at the same index.
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.vertices.emplace_back(centre, piece.z);
        mesh.colors.push_back(color);
        for (const auto& p : outline) {
            mesh.vertices.emplace_back(p, piece.z);
            mesh.colors.push_back(color);
        }
        const int n = static_cast<int>(outline.size());
        // The centre is at first and the outline follows it. A square in an empty mesh gives 0 1
        // 2, 0 2 3, 0 3 4 and 0 4 1; the modulo closes the last triangle.
        for (int k = 0; k < n; ++k) {
            mesh.triangles.push_back(first);
            mesh.triangles.push_back(first + 1 + k);
            mesh.triangles.push_back(first + 1 + (k + 1) % n);
        }
    }
    return mesh;
}

bool ClothShape::PieceCovers(const ShapePiece& piece, glm::vec2 point, float inset) {
    if (piece.kind == "ellipse") {
        // The inset shortens both radii: 0.5 with inset 0.1 leaves 0.4, and a point 0.3 from the
        // centre gives 0.75 squared, about 0.56, so it is covered. An inset that uses up a radius
        // leaves nothing to cover.
        const glm::vec2 r = piece.radii - glm::vec2(inset);
        if (!(r.x > 0.0f && r.y > 0.0f)) return false;
        const glm::vec2 d = (point - piece.center) / r;
        return glm::dot(d, d) <= 1.0f;
    }
    if (piece.kind != "polygon" || piece.points.size() < 3) return false;
    // Convex: on the inner side of every edge, by at least the inset.
    const auto& pts = piece.points;
    // Twice the signed area. Its sign tells which way the points run, so polygons listed in either
    // direction work.
    float area = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float side = area >= 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 a = pts[i], e = pts[(i + 1) % pts.size()] - a;
        const float len = glm::length(e);
        if (!(len > 0.0f)) continue;
        // The cross product over the edge length is the distance to the edge's line, positive
        // inside. In a unit square, (0.5, 0.05) is 0.05 from the bottom edge and fails an inset of
        // 0.1.
        if (side * (e.x * (point.y - a.y) - e.y * (point.x - a.x)) / len < inset) return false;
    }
    return true;
}

// The inset is measured in each piece by itself, so near a seam a point can fail both neighbours.
bool ClothShape::Covers(glm::vec2 point, float inset) const {
    for (const ShapePiece& piece : pieces)
        if (PieceCovers(piece, point, inset)) return true;
    return false;
}

void ClothShape::Awake() {
    auto* renderer = GetComponent<render::MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<render::MeshRenderer>();
    renderer->mesh = std::make_shared<render::Mesh>(BuildMesh(pieces, name()));
}

}  // namespace Sewing
