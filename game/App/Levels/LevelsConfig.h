#pragma once
// The presentation of every level kind (editor data), looked up by kind.
#include "game/App/Levels/LevelConfig.h"
#include "toolkit/core/Balance/BalanceSettings.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class LevelsConfig : public KestruneTools::BalanceSettings<LevelsConfig> {
public:
    std::vector<LevelConfig> configs;

    // The first entry of the kind; null when there is none.
    const LevelConfig* GetLevelTypeConfig(LevelType type) const;

    BOOST_DESCRIBE_CLASS(LevelsConfig, (), (configs), (), ())
};

}  // namespace Brodix
