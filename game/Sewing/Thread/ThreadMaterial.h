#pragma once
// The look of a thread: its colours ("_Color", "_DottedLineColor") and the texture placement
// along it: the texture repeats mainTextureScale times along the thread, shifted by
// mainTextureOffset, and is tinted by `color`.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include "platform/render/Texture.h"

#include <glm/vec4.hpp>

#include <memory>

namespace Sewing {

struct ThreadMaterial {
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 dottedLineColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 mainTextureScale{1.0f, 1.0f};
    glm::vec2 mainTextureOffset{0.0f, 0.0f};
    std::shared_ptr<render::Texture> mainTexture;  // none: the thread is drawn in plain colour
};
BOOST_DESCRIBE_STRUCT(ThreadMaterial, (), (color, dottedLineColor, mainTextureScale, mainTextureOffset, mainTexture))

}  // namespace Sewing
