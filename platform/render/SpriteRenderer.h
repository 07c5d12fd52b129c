#pragma once
// Draws a sprite on the object's transform (its x/y plane), tinted by `color`.
#include "platform/render/Renderer.h"

namespace render {

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Collect(DrawList& list) const override;
    Bounds bounds() const override;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Renderer), (sprite, color, flipX, flipY), (), ())
};

}  // namespace render
