#pragma once
// One cell of the win window's multiplier bar: a coloured image with an "X<m>" caption. The
// bar (WinActiveRV) highlights the cell under its arrow (Activate: the caption takes the
// active colour and pops to 1.2 and back over 0.1 s each way), dims the one it leaves
// (Deactivate: caption white) and flashes the cell that was pressed (Flash: the image goes to
// white and back to the cell colour, 0.5 s each way). The tweens are bound to the cell's own
// image and caption, so they end quietly with them.
//
// At creation the cell takes its rectangle, writes its caption from `_multiplier` and, with
// `_validate` set, paints its image in `_color` (the layout's values win over what the
// pieces were saved with).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/RectTransform.h"

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

namespace Brodix {

class WinMultiplierRect : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Image> _image;
    engine::Ref<ui::Label> _multiplierText;
    render::Color _color{1, 1, 1, 1};        // the cell colour
    int _multiplier = 2;
    bool _validate = true;
    render::Color _activeColor{1, 0.9f, 0.3f, 1};  // caption while highlighted

    int multiplier() const { return _multiplier; }
    // Also writes "X<m>" into the caption.
    void SetMultiplier(int value);
    render::Color Color() const { return _color; }
    void SetColor(render::Color color);

    // World x of the cell's left and right edges.
    float LeftEdge();
    float RightEdge();
    // The position's x lies between the cell's left and right world edges.
    bool IsPointInside(const glm::vec3& worldPosition);

    void Activate();
    void Deactivate();
    void Flash();

protected:
    void Awake() override;

private:
    ui::RectTransform* rect();

    engine::Ref<ui::RectTransform> _rectTransform;

    BOOST_DESCRIBE_CLASS(WinMultiplierRect, (engine::Component),
                         (_image, _multiplierText, _color, _multiplier, _validate, _activeColor), (), ())
};

}  // namespace Brodix
