#pragma once
// The frame drawn around the screen on bonus levels. At creation it publishes itself and hides
// its object; the screen flow shows it on a bonus level, the win hides it.
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BonusBorders : public KestruneTools::ComponentHasInstance<BonusBorders> {
protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(BonusBorders, (), (), (), ())
};

}  // namespace Brodix
