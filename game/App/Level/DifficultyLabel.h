#pragma once
// The difficulty badge: one object per grade; SetDifficulty switches on the entry at the grade
// and every other off (none on for a grade outside the list).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class DifficultyLabel : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> _labels;

    void SetDifficulty(int difficulty);

    BOOST_DESCRIBE_CLASS(DifficultyLabel, (), (_labels), (), ())
};

}  // namespace Brodix
