#pragma once
// The number of a closet toy, drawn as text in the world beside the toy (the shelf is seen
// through the closet camera, not through a canvas): `text` in the title font, `height` world
// units tall, tinted by `color`, centred on its object. The font is loaded on first draw.
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace Brodix {

class ToysClosetNumber : public render::Renderer {
public:
    std::string text;
    float height = 0.6f;
    int fontSize = 64;  // pixels of the rendered glyphs
    render::Color color = render::Color::White();

    void SetText(std::string value) { text = std::move(value); }

    void Collect(render::DrawList& list) const override;

private:
    mutable std::shared_ptr<render::Font> font_;
    mutable int loadedSize_ = 0;

    BOOST_DESCRIBE_CLASS(ToysClosetNumber, (render::Renderer), (text, height, fontSize, color), (), ())
};

}  // namespace Brodix
