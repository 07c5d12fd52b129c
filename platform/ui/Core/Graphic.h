#pragma once
// Base of everything a canvas draws (images, labels): a colour, a raycast-target flag and the
// quads it gives in its rectangle. A graphic needs a RectTransform on its object and draws
// only inside a canvas tree. `crossFadeColor` is the tint selectables put on their target
// graphic (pressed, highlighted...); it multiplies `color` and is not part of the template.
#include "platform/engine/Scene/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Core/UiMesh.h"

#include <boost/describe/class.hpp>

namespace ui {

class Canvas;

class Graphic : public engine::Component {
public:
    // Values of the template.
    render::Color color = render::Color::White();
    bool raycastTarget = true;

    // State others set.
    render::Color crossFadeColor = render::Color::White();

    RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
    Canvas* canvas() const;

    // Adds its quads for `rect` (its rectangle, local space) with vertex colours already
    // multiplied by color and crossFadeColor; group alpha is applied by the drawer.
    virtual void Populate(UiMesh& mesh, const Rect& rect) = 0;
    // A hit at this local point counts (after the rectangle test); true by default.
    virtual bool IsRaycastLocationValid(glm::vec2 /*local*/) const { return true; }
    // Sizes a layout gives it when nothing overrides them; -1 for no opinion.
    virtual float preferredWidth() { return -1.0f; }
    virtual float preferredHeight() { return -1.0f; }
    // Resizes its rectangle to the size of its content (sprite pixels, text).
    virtual void SetNativeSize() {}

    render::Color drawColor() const { return color * crossFadeColor; }

protected:
    BOOST_DESCRIBE_CLASS(Graphic, (engine::Component), (color, raycastTarget), (), ())
};

}  // namespace ui
