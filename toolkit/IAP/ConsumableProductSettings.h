#pragma once
// A product that can be bought again and again (a hint pack).
#include "toolkit/IAP/AbstractProductSettings.h"

namespace KestruneTools::IAP {

class ConsumableProductSettings : public AbstractProductSettings {
public:
    BOOST_DESCRIBE_CLASS(ConsumableProductSettings, (AbstractProductSettings), (), (), ())
};

}  // namespace KestruneTools::IAP
