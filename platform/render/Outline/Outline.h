#pragma once
// A stroke around the silhouette of meshes, drawn in the world pass over them: for each target
// (a MeshRenderer; other renderers are skipped) the outer edge of its mesh in the mesh's local
// x/y plane (the edges of the union of its triangles, so overlapping pieces of a layered mesh
// show one outline) is drawn as lines of `width` world units in `color`, whose alpha callers
// animate. Drawn only while an OutlineEffect is active, and only while this component is
// enabled. The silhouette of a mesh is found once and kept until the mesh is replaced.
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Renderer.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace render {

struct Mesh;

class Outline : public Renderer {
public:
    std::vector<engine::Ref<Renderer>> targets;
    Color color = Color::White();
    float width = 0.1f;

    Outline() { sortingOrder = 100; }

    void Collect(DrawList& list) const override;
    Bounds bounds() const override;

    // The silhouette of a mesh in its local x/y plane: open or closed polylines (a closed one
    // repeats its first point at its end).
    static std::vector<std::vector<glm::vec2>> Silhouette(const Mesh& mesh);

private:
    struct Cached {
        std::weak_ptr<const Mesh> mesh;
        std::size_t vertices = 0;
        std::size_t triangles = 0;
        std::vector<std::vector<glm::vec2>> lines;
    };
    const std::vector<std::vector<glm::vec2>>& SilhouetteOf(const std::shared_ptr<Mesh>& mesh) const;

    mutable std::vector<Cached> cache_;

    BOOST_DESCRIBE_CLASS(Outline, (Renderer), (targets, color, width), (), ())
};

}  // namespace render
