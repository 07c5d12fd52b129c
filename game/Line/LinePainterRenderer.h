#pragma once
// Copies a line's points into the engine's line renderer on the same object (one is added at
// creation when the object has none).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace render {
class LineRenderer;
}

namespace Line {

class LinePainterSpine;

class LinePainterRenderer : public engine::Component {
public:
    virtual void UpdateLine(const std::vector<glm::vec3>& linePoints);
    virtual void UpdateLine();
    virtual void Dispose() {}

    LinePainterSpine* lineSpine() const { return lineSpine_.get(); }
    render::LineRenderer* lineRenderer() const { return lineRenderer_.get(); }

protected:
    void Awake() override;
    void Update() override { UpdateLine(); }

    engine::Ref<LinePainterSpine> lineSpine_;
    engine::Ref<render::LineRenderer> lineRenderer_;
};

}  // namespace Line
