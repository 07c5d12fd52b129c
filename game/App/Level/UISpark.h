#pragma once
// The shine that sweeps across a button to draw the eye: Play switches the spark on and moves
// `_moveParent` from its start position `_distance` units along its right direction over
// `_duration` seconds. Without `_loop` the spark switches itself off after one sweep; with it a
// new sweep starts every `_delay` seconds.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Transform.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace Brodix {

class UISpark : public engine::Component {
public:
    engine::Ref<engine::Transform> _moveParent;
    float _distance = 200.0f;
    float _duration = 1.0f;
    float _delay = 5.0f;
    bool _loop = false;
    glm::vec3 _startPosition{0.0f};
    float elapsed = 0.0f;

    void Play();
    void Stop();

protected:
    void Awake() override;
    void Update() override;

private:
    void Sweep();
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);

    BOOST_DESCRIBE_CLASS(UISpark, (), (_moveParent, _distance, _duration, _delay, _loop), (), ())
};

}  // namespace Brodix
