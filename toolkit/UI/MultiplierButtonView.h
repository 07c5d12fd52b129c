#pragma once
// The reward multiplier button ("x2" while a bonus runs): UpdateView shows or hides it, with
// the animator's "activate" trigger when it appears and "deactivate" when it goes. A hidden
// button stays active while its deactivation clip plays (the clip's length in game time),
// then its object is deactivated; showing it again before that cancels the hiding. While
// shown, the label reads "x" and the multiplier rounded to an integer (single precision,
// halves to even: 2.5 shows x2, 3.5 shows x4) and the optional fill image shows
// elapsed / duration (1 when the duration is 0 or less).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <string>

namespace render {
class Animator;
}
namespace ui {
class Image;
class Label;
}  // namespace ui

namespace KestruneTools::UI {

class MultiplierButtonView : public engine::Component {
public:
    static constexpr const char* StartAnimTrigger = "activate";
    static constexpr const char* FinishAnimTrigger = "deactivate";

    // Values of the template.
    engine::Ref<render::Animator> animator;
    std::string deactivationClip;  // the animator's clip that plays while the button hides
    engine::Ref<ui::Label> multiplier;
    engine::Ref<ui::Image> remainingTimeFill;

    virtual void UpdateView(bool shown, double multiplier, float elapsed, float duration);

    // The length of the deactivation clip; 0 without an animator or such a clip.
    float deactivationDuraton() const;
    // "x" and the multiplier rounded as described above.
    static std::string MultiplierText(double multiplier);
    static float RemainingFill(float elapsed, float duration);

    // State others read.
    bool shown = false;
    float hidingRemainingTime = 0.0f;  // seconds
    bool isHiding = false;

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(MultiplierButtonView, (engine::Component),
                         (animator, deactivationClip, multiplier, remainingTimeFill), (), ())
};

}  // namespace KestruneTools::UI
