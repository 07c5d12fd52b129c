#pragma once
// Shows one of several alternative objects: at creation a negative `index` becomes a random
// one, the index is taken modulo the number of objects, and exactly the object at that place
// is active. Without objects it does nothing.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace HcUtils {

class ObjectSelector : public engine::Component {
public:
    int index = -1;  // negative: random
    std::vector<engine::Ref<engine::SceneObject>> objects;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ObjectSelector, (engine::Component), (index, objects), (), ())
};

}  // namespace HcUtils
