#pragma once
// The camera side of outlines: outlines are drawn while at least one OutlineEffect is enabled
// on an active object (the game puts one on its level camera and destroys it where no level
// uses outlines, so no outline pass runs there).
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace render {

class OutlineEffect : public engine::Component {
public:
    // An OutlineEffect is enabled on an active object.
    static bool active() { return enabledCount_ > 0; }

protected:
    void OnEnable() override { ++enabledCount_; }
    void OnDisable() override { --enabledCount_; }

private:
    static inline int enabledCount_ = 0;

    BOOST_DESCRIBE_CLASS(OutlineEffect, (), (), (), ())
};

}  // namespace render
