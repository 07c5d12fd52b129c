#pragma once
// The sewing level's thread tuning; it is also the level's LineConfig::instance().
#include "game/Line/LineConfig.h"

#include <boost/describe/class.hpp>

namespace Sewing {

class SewingLineConfig : public Line::LineConfig {
public:
    // The config in use as a sewing config; none when the current line config is another kind.
    static SewingLineConfig* instance();

    float holeWinDistance = 0.3f;

    BOOST_DESCRIBE_CLASS(SewingLineConfig, (Line::LineConfig), (holeWinDistance), (), ())
};

}  // namespace Sewing
