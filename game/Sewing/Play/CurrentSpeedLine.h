#pragma once
// A level's own drag speed: before the level's first frame it puts `_lineSpeed` into the
// config's lineSpeed, keeping the config's value, and gives that value back once the level
// has ended. A level left before its end (a restart, another level) gives it back when its
// object is destroyed, so the override never leaks into the next level.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class CurrentSpeedLine : public engine::Component {
public:
    float _lineSpeed = 1.5f;
    float _cofigSpeedLine = 0.0f;
    bool _useEditSpeed = true;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Restore();
    bool applied_ = false;

    BOOST_DESCRIBE_CLASS(CurrentSpeedLine, (), (_lineSpeed, _useEditSpeed), (), ())
};

}  // namespace Brodix
