#pragma once
// Turns the debug panel for a landscape screen. The first time it is enabled on a screen at
// least as wide as high it turns the panel by +90 degrees about the axis through the screen,
// so the portrait panel covers the landscape screen but for the notch strip; turning the
// screen back never undoes it. The panel's view draws through `Turn()`: the panel is laid out
// on a portrait page of pageSize() pixels and each vertex is turned onto the screen.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace KestruneTools {

class LanscapeDebugPanelView : public engine::Component {
public:
    engine::Ref<engine::Component> safeRect;  // fits the unturned panel into the safe area
    bool rotated = false;

    // Set by Rotate: the panel's rectangle about the screen's centre (pixels, y up) before
    // the turn, and the turn in degrees.
    glm::vec2 offsetMin{0.0f};
    glm::vec2 offsetMax{0.0f};
    float rotationDegrees = 0.0f;

    // Turns off every clipping mask (ui::Mask) below `root`, inactive objects included.
    static void Init(engine::Transform& root);
    void Rotate();

    // The page the panel is laid out on (pixels): the screen, or when turned the screen's
    // height by its width less the notch.
    glm::vec2 pageSize() const;
    // A point of the page (pixels, origin top-left) on the screen (pixels, origin top-left),
    // and back.
    glm::vec2 Turn(glm::vec2 pagePoint) const;
    glm::vec2 Unturn(glm::vec2 screenPoint) const;

    BOOST_DESCRIBE_CLASS(LanscapeDebugPanelView, (), (safeRect, rotated), (), ())

protected:
    void OnEnable() override;

private:
    float notch_ = 0.0f;
};

}  // namespace KestruneTools
