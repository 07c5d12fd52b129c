#pragma once
// A flip-book effect: a list of sprites (and, optionally, matching shadow sprites) shown one
// after another on UI images and/or sprite renderers at a frame rate (30 per second for
// copies made by PlayInstance and for autoplay). A non-looped effect shows its last frame for
// one frame and then destroys its object; a looped one cycles until its object is destroyed.
//
// Routines and their owner: with `autoplay` the effect starts Play(30) on itself at creation.
// PlayInstance makes a copy under `parent` that plays itself; the returned routine completes
// when the copy is gone. Play may also be awaited from another component's routine; it then
// completes quietly when the effect is destroyed meanwhile.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Core/Image.h"

#include <glm/vec3.hpp>

#include <boost/describe/class.hpp>

#include <vector>

namespace KestruneTools::UI {

class AnimatedEffect : public engine::Component {
public:
    // Values of the template (each target may be left empty).
    engine::Ref<ui::Image> pic;
    engine::Ref<ui::Image> shadow;
    engine::Ref<render::SpriteRenderer> picSprite;
    engine::Ref<render::SpriteRenderer> shadowSprite;
    std::vector<render::Sprite> sprites;
    std::vector<render::Sprite> shadows;  // as many as sprites when a shadow target is set
    bool autoplay = false;
    bool looped = false;

    engine::Routine PlayInstance(glm::vec3 worldPos, engine::Transform* parent);
    // Moves the effect to a world position, then plays it.
    engine::Routine Play(glm::vec3 worldPos, float fps);
    // Frame i = integer part of elapsed / length x count, clamped into the list; the time of a
    // looped effect wraps at the length (count / fps seconds). An effect with no sprites or a
    // frame rate that is not positive is logged as an error and ends at once (a non-looped one
    // then destroys its object as at its end).
    engine::Routine Play(float fps);
    // Shows frame `ind` on every target that is set; an index outside a list leaves that
    // list's targets as they are.
    void ShowInd(int ind);

    // The frame shown `elapsed` seconds into an animation of `count` frames lasting `length`.
    static int FrameAt(float elapsed, float length, int count);

protected:
    void Awake() override;

private:
    static engine::Routine WaitGone(engine::Ref<engine::SceneObject> copy);

    BOOST_DESCRIBE_CLASS(AnimatedEffect, (engine::Component),
                         (pic, shadow, picSprite, shadowSprite, sprites, shadows, autoplay, looped), (), ())
};

}  // namespace KestruneTools::UI
