#pragma once
// Draws a triangle mesh with the object's transform, tinted by `color` and textured by
// `texture` when the mesh has uv.
#include "platform/render/Renderer.h"

#include <memory>

namespace render {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    Color color = Color::White();
    std::shared_ptr<Texture> texture;

    void Collect(DrawList& list) const override;
    Bounds bounds() const override;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (mesh, color, texture), (), ())
};

}  // namespace render
