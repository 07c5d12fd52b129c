#pragma once
// A floating feedback text ("-50", "X3") that rises and fades out over a button. The component
// sits on a template object in the scene; PlayInstance hides the template (it stays in the
// scene), puts a copy with the given text at a world point under `parent`, and the copy drifts
// by `move` while its label fades from alpha 1 to 0 over `duration` seconds of game time, then
// destroys itself.
//
// The copy runs its own animation, so it always ends and goes away, whoever called
// PlayInstance and whatever becomes of the template. The returned routine completes once the
// copy is gone; awaiting it is optional:
//   co_await fadeText.PlayInstance("-" + price, button.transform().position(), &canvasRoot);
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/ui/Core/Label.h"

#include <glm/vec3.hpp>

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::UI {

class FadeText : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Label> label;
    float duration = 1;  // seconds
    glm::vec3 move{10.0f, 30.0f, 0.0f};

    // Makes the copy now and starts it; the routine waits for its end. A copy that cannot
    // start (a parent that is not active) is destroyed at once, logged as an error.
    engine::Routine PlayInstance(std::string text, glm::vec3 worldCoo, engine::Transform* parent);

private:
    engine::Routine Animate(glm::vec3 worldCoo);
    static engine::Routine WaitGone(engine::Ref<engine::SceneObject> copy);

    BOOST_DESCRIBE_CLASS(FadeText, (engine::Component), (label, duration, move), (), ())
};

}  // namespace KestruneTools::UI
