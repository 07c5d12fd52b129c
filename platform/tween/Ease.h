#pragma once
// Easing curves a tween can follow. Each maps the normalised time 0..1 to a progress that
// starts at 0 and ends at 1; Back, Elastic and the Flash family go past the ends on the way.
#include <boost/describe/enum.hpp>

namespace tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // Flash: a quick ease out with a short overshoot that settles on the end value.
    // Flash is the same curve as OutFlash; InFlash mirrors it (a short dip before the rise).
    Flash, InFlash, OutFlash, InOutFlash,
};

BOOST_DESCRIBE_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash)

// The easing a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

}  // namespace tween
