#pragma once
// The finger-swipe hint over a level: its graphics fade in to the alpha each had in the template
// or out to 0. The finger's own motion is the overlay's animation content; the motion fields
// keep their template values and nothing reads them. Published as SimpleTutorial::instance().
// While the bonus-interruption window is up the overlay stays hidden whatever is asked.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <glm/glm.hpp>

#include <vector>

namespace ui {
class Graphic;
class RectTransform;
}  // namespace ui

namespace Brodix::UI {

class SimpleTutorial : public KestruneTools::ComponentHasInstance<SimpleTutorial> {
public:
    // Values of the template.
    engine::Ref<ui::RectTransform> _finger;
    glm::vec2 _amplitude{250.0f, 120.0f};
    float _duration = 2.0f;
    glm::vec2 _position{0.0f};
    float _x = 0.0f;
    float _y = 0.0f;
    glm::vec2 _offset{80.0f, -40.0f};
    std::vector<engine::Ref<ui::Graphic>> _graphics;

    // Each graphic's alpha at creation.
    std::vector<float> _startOpacity;

    // Fades every graphic to its start alpha (show) or to 0, at once or over 1 s.
    void Show(bool show, bool instant);

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(SimpleTutorial, (), (_finger, _amplitude, _duration, _position, _x, _y, _offset, _graphics), (),
                         ())
};

}  // namespace Brodix::UI
