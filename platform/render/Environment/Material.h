#pragma once
// A look that designers swap as a whole: a tint and an optional texture, with a name for logs
// and debug views. Our renderers carry their look directly (MeshRenderer's `color` and
// `texture`), so a material is applied by copying it into a renderer (ApplyTo); the skybox of
// RenderSettings is one too.
#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace render {

class MeshRenderer;

struct Material {
    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture> texture;

    // The renderer's colour and texture become this material's.
    void ApplyTo(MeshRenderer& renderer) const;
    // The renderer's look read back as a material (unnamed).
    static Material Of(const MeshRenderer& renderer);

    friend bool operator==(const Material&, const Material&) = default;
};
BOOST_DESCRIBE_STRUCT(Material, (), (name, color, texture))

}  // namespace render
