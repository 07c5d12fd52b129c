#pragma once
// Tints the graphics of a button as enabled or disabled: SetInteractable(true) gives every
// graphic of `_graphics` the active colour, false the inactive one (a faded white by
// default). The graphics belong to the button's own tree; this component only recolours them.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/Core/Graphic.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class ButtonGraphics : public engine::Component {
public:
    // Values of the template.
    render::Color _activeColor{1, 1, 1, 1};
    render::Color _inactiveColor{1, 1, 1, 0.7f};
    std::vector<engine::Ref<ui::Graphic>> _graphics;

    void SetInteractable(bool interactable);

    BOOST_DESCRIBE_CLASS(ButtonGraphics, (engine::Component), (_activeColor, _inactiveColor, _graphics), (), ())
};

}  // namespace Brodix
