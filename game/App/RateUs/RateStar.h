#pragma once
// One decorative star of the rate-us window. SetActive switches its lit picture on or off and
// then pops that picture: scale 0 to 1.2 over 0.3 s, then to 1 over 0.7 s (for both values).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"

#include <boost/describe/class.hpp>

namespace Brodix::UI {

class RateStar : public engine::Component {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> ActiveStar;  // the lit picture

    void SetActive(bool active);

    BOOST_DESCRIBE_CLASS(RateStar, (engine::Component), (ActiveStar), (), ())
};

}  // namespace Brodix::UI
