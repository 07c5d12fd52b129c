#pragma once
// A burst of small sprites drawn by the canvas it sits in, for effects inside screen-space
// interfaces (render::ParticleSystem draws for the world cameras only):
//   burst.count = 14;  burst.Play();
//
// Play throws `count` copies of `sprite` out from its rectangle's pivot, in directions spread
// evenly round the circle and turned together by one random angle, each at a random speed
// between `speed.x` and `speed.y` (rectangle units a second). Every particle loses `drag` of
// its speed per second, falls by `gravity` (units a second squared; negative is down), and
// goes from `startSize` to `endSize` and from full to no alpha over `lifetime` seconds. It
// runs on real time, so it plays on while a window has paused the game.
//
// With `playOnEnable` each activation of its object plays it afresh. Once the last particle is
// gone it draws nothing and, with `disableWhenDone`, switches its object off. Particles live
// in the rectangle's local space, tinted by `color`; the burst never takes raycasts. Values
// that are not finite or out of range are read as the nearest sound value (count 0 to 256,
// sizes and lifetime not negative).
#include "platform/render/Sprite.h"
#include "platform/ui/Core/Graphic.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace ui {

class ParticleBurst : public Graphic {
public:
    ParticleBurst() { raycastTarget = false; }

    // Values of the template.
    render::Sprite sprite;
    int count = 14;
    float lifetime = 0.7f;
    glm::vec2 speed{350.0f, 650.0f};
    float drag = 2.0f;
    float gravity = -600.0f;
    float startSize = 44.0f;
    float endSize = 10.0f;
    bool playOnEnable = true;
    bool disableWhenDone = true;

    // Starts a new burst; particles of an earlier one are dropped.
    void Play();
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Times Play has started a burst.
    int playCount() const { return plays_; }

    void Populate(UiMesh& mesh, const Rect& rect) override;
    bool IsRaycastLocationValid(glm::vec2) const override { return false; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        glm::vec2 position{0.0f};
        glm::vec2 velocity{0.0f};
        float age = 0.0f;
    };
    float Lifetime() const;

    std::vector<Particle> particles_;
    int plays_ = 0;

    BOOST_DESCRIBE_CLASS(ParticleBurst, (Graphic),
                         (sprite, count, lifetime, speed, drag, gravity, startSize, endSize, playOnEnable, disableWhenDone),
                         (), ())
};

}  // namespace ui
