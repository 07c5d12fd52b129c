#pragma once
// A graphic that shows a sprite, or a plain colour when it has no texture.
//  - Simple: the sprite stretched over the rectangle (or fitted inside it, centred on the
//    pivot, with preserveAspect).
//  - Sliced: a nine-patch; `border` (left, bottom, right, top, in sprite pixels, times
//    pixelsPerUnitMultiplier in rectangle units) keeps its corners unscaled; the borders
//    shrink evenly when the rectangle is smaller than they are; fillCenter false leaves the
//    middle out.
//  - Filled: part of the sprite, `fillAmount` (0..1) of it: Horizontal from the left
//    (fillOrigin 0) or right (1), Vertical from the bottom (0) or top (1), Radial360 a pie
//    from the bottom (0), right (1), top (2) or left (3), clockwise or not.
#include "platform/render/Sprite.h"
#include "platform/ui/Core/Graphic.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <glm/vec4.hpp>

namespace ui {

enum class ImageType { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Graphic {
public:
    // Values of the template.
    render::Sprite sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    glm::vec4 border{0.0f};  // left, bottom, right, top
    float pixelsPerUnitMultiplier = 1.0f;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;

    // State others set: shown instead of `sprite` while it has a texture (sprite swaps).
    render::Sprite overrideSprite;

    const render::Sprite& activeSprite() const { return overrideSprite.texture ? overrideSprite : sprite; }
    bool hasTexture() const { return activeSprite().texture != nullptr; }
    void Populate(UiMesh& mesh, const Rect& rect) override;
    // The sprite's pixel size (none without a texture).
    float preferredWidth() override { return hasTexture() ? static_cast<float>(activeSprite().texture->width()) : -1.0f; }
    float preferredHeight() override { return hasTexture() ? static_cast<float>(activeSprite().texture->height()) : -1.0f; }
    void SetNativeSize() override;

private:
    void Simple(UiMesh& mesh, const Rect& rect, const render::Color& c) const;
    void Sliced(UiMesh& mesh, const Rect& rect, const render::Color& c) const;
    void Filled(UiMesh& mesh, const Rect& rect, const render::Color& c) const;

    BOOST_DESCRIBE_CLASS(Image, (Graphic),
                         (sprite, type, preserveAspect, border, pixelsPerUnitMultiplier, fillCenter, fillMethod,
                          fillAmount, fillClockwise, fillOrigin),
                         (), ())
};

}  // namespace ui
