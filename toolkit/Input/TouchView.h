#pragma once
// One debug marker under a tracked pointer, pooled by TouchesView. It appears (activated, its
// `appear` clip played), follows its pointer through `screenPos` (a screen point turned into
// a local point of its parent's rectangle through the view's UI camera), and disappears (its
// `disappear` clip, then after the clip's length in real seconds it deactivates and goes back
// to the view's pool). When enabled its pictures take the TouchSettings sprites.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Animator.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/RectTransform.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace KestruneTools {

class TouchView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<render::Animator> anim;
    std::string appear = "appear";  // clip names of `anim`
    std::string disappear = "disappear";
    std::string idle = "idle";
    engine::Ref<ui::Image> picPressed;
    engine::Ref<ui::Image> picNotPressed;

    // State.
    bool isTapping = false;  // plays `idle` whenever no clip plays

    const glm::vec2& screenPos() const { return screenPos_; }
    void SetScreenPos(glm::vec2 screen);
    // screenPos = the world point's screen point through the view's UI camera.
    void SetTargetWorldPos(const glm::vec3& world);

    void Appear();
    // Runs on: the marker is back in the pool only when the clip is over.
    void Disappear();

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Disappearing(float seconds);
    void Finish();
    bool Play(const std::string& clip);
    render::Camera* UiCamera() const;

    glm::vec2 screenPos_{0.0f};
    engine::Ref<ui::RectTransform> parentRect_;
    engine::RoutineHandle disappearing_;

    BOOST_DESCRIBE_CLASS(TouchView, (engine::Component), (anim, appear, disappear, idle, picPressed, picNotPressed),
                         (), ())
};

}  // namespace KestruneTools
