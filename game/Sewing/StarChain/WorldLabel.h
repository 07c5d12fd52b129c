#pragma once
// A line of text drawn in the level's world, on its object's x/y plane (a dot's number): the
// text rendered once with the game's title face (Quicksand, the round face of its numbers)
// and drawn as a tinted quad `height` world units tall, centred on the object. The rendered
// picture is kept until the text changes; colour changes (fades) cost nothing.
#include "platform/render/Renderer.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace render {
class Font;
class Texture;
}  // namespace render

namespace Sewing {

class WorldLabel : public render::Renderer {
public:
    std::string text;
    float height = 0.5f;  // world units of one line
    render::Color color = render::Color::White();

    void SetText(std::string value) { text = std::move(value); }

    void Collect(render::DrawList& list) const override;
    render::Bounds bounds() const override;

private:
    // The picture of `text`, rendered when the text changed; null for empty text or without a
    // font (logged once).
    const std::shared_ptr<render::Texture>& Picture() const;

    mutable std::string renderedText_;
    mutable std::shared_ptr<render::Texture> picture_;
    mutable bool warned_ = false;

    BOOST_DESCRIBE_CLASS(WorldLabel, (render::Renderer), (text, height, color), (), ())
};

}  // namespace Sewing
