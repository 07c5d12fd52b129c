#pragma once
// A mesh renderer that draws only a cut-out of its mesh along an axis of the model (see
// MeshCutout::CutAlongAxis): as a needle goes through cloth, its front copy shows less and its
// back copy more. The cut is computed on the CPU when the mesh or a cut value changes, not on
// every frame. The material-style setters take the names "_Cutout" and "_IsInverted" (an
// inverted value is any value above 0.5); other names are logged and ignored.
//
// `mesh` is the whole model and stays untouched; the renderer owns the cut copy it draws.
#include "platform/render/MeshRenderer.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace render {

class CutoutMeshRenderer : public MeshRenderer {
public:
    glm::vec3 axisStart{0.0f, 0.0f, 0.0f};  // model space, fraction 0
    glm::vec3 axisEnd{0.0f, 1.0f, 0.0f};    // model space, fraction 1
    float cutout = 1.0f;                     // fraction of the axis shown (1 shows all)
    bool isInverted = false;                 // show from the axis end instead of its start

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // The part of the mesh that is drawn now; empty when nothing is.
    const Mesh& CutMesh() const;

    void Collect(DrawList& list) const override;
    Bounds bounds() const override;

private:
    struct Key {
        const Mesh* source = nullptr;
        std::size_t vertexCount = 0;
        glm::vec3 axisStart{0.0f};
        glm::vec3 axisEnd{0.0f};
        float cutout = -1.0f;
        bool isInverted = false;
        bool operator==(const Key&) const = default;
    };
    mutable Key key_;
    mutable std::shared_ptr<Mesh> cut_;

    BOOST_DESCRIBE_CLASS(CutoutMeshRenderer, (MeshRenderer), (axisStart, axisEnd, cutout, isInverted), (), ())
};

}  // namespace render
