#pragma once
// One timed visual effect (a burst of particles, a flash) that shows for `duration` seconds of
// game time and then deactivates itself, going back to the pool it came from. The pool owns
// its views and never destroys them; a view without a pool only deactivates itself.
//
// `duration` is a value of the template (the length of the effect's particle systems); it is
// -1 until set, which ends a show on its first frame.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <glm/vec3.hpp>

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class VFXPool;

class VFXView : public engine::Component {
public:
    float duration = -1;  // seconds
    engine::Ref<VFXPool> pool;
    float remaining = 0;

    // pool = `owner`; world position = pos; activate; remaining = duration.
    void Show(glm::vec3 pos, VFXPool* owner);

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(VFXView, (engine::Component), (duration), (), ())
};

}  // namespace KestruneTools::UI
