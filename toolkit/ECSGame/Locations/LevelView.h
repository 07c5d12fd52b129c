#pragma once
// The root of one level's template: its name is `_locationName` when set, else "LEVEL <n>"
// with n the root's current level index plus 1 (the number comes from the controller, not
// from the view; "LEVEL" alone, logged, without a levels controller).
#include "toolkit/ECSGame/LocationView.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::ECSGame {

class LevelView : public LocationView {
public:
    // Values of the template.
    std::string _locationName;

    std::string locationName() const override;

    BOOST_DESCRIBE_CLASS(LevelView, (LocationView), (_locationName), (), ())
};

}  // namespace KestruneTools::ECSGame
