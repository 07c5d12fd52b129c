#pragma once
// The level templates of one level kind, in play order (editor data of the levels view).
//   {"levelType": "Regular", "_levels": [{"resource": "templates/levels/Level1"}, ...]}
#include "game/App/LevelType.h"
#include "platform/engine/Scene/Template.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

struct LevelsSequence {
    LevelType levelType = LevelType::Regular;
    std::vector<engine::TemplateAsset> _levels;

    const std::vector<engine::TemplateAsset>& Levels() const { return _levels; }
    int LevelsCount() const { return static_cast<int>(_levels.size()); }
    // The template at index; null outside the list.
    engine::TemplateAsset GetLevel(int index) const {
        if (index < 0 || index >= LevelsCount()) return nullptr;
        return _levels[static_cast<std::size_t>(index)];
    }
};
BOOST_DESCRIBE_STRUCT(LevelsSequence, (), (levelType, _levels))

}  // namespace Brodix
