#pragma once
// The look of a thread: its colours ("_Color", "_DottedLineColor") and the texture placement
// along it.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Sewing {

struct ThreadMaterial {
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 dottedLineColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 mainTextureScale{1.0f, 1.0f};
    glm::vec2 mainTextureOffset{0.0f, 0.0f};
};
BOOST_DESCRIBE_STRUCT(ThreadMaterial, (), (color, dottedLineColor, mainTextureScale, mainTextureOffset))

}  // namespace Sewing
