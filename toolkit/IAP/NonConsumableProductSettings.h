#pragma once
// A product bought once and kept (no ads).
#include "toolkit/IAP/AbstractProductSettings.h"

namespace KestruneTools::IAP {

class NonConsumableProductSettings : public AbstractProductSettings {
public:
    BOOST_DESCRIBE_CLASS(NonConsumableProductSettings, (AbstractProductSettings), (), (), ())
};

}  // namespace KestruneTools::IAP
