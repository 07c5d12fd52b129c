#pragma once
// The thread renderer of a nails level's stitch. Every frame it hands the rope's raw points
// (z -1, in front of the cloth) to the line renderer; while the level runs the thread
// renderer's own drawing after all per-frame work replaces them, so the raw drawing is what
// stays visible once the level has ended.
#include "game/Sewing/Play/SewingThreadLineRenderer.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace PointNumbers {

class SewingNailsLineRenderer : public Sewing::SewingThreadLineRenderer {
public:
    using Sewing::SewingThreadLineRenderer::UpdateLine;
    void UpdateLine() override;

protected:
    void Awake() override;

private:
    std::vector<glm::vec3> raw_;

    BOOST_DESCRIBE_CLASS(SewingNailsLineRenderer, (Sewing::SewingThreadLineRenderer), (), (), ())
};

}  // namespace PointNumbers
