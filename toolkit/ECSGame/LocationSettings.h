#pragma once
// A balance config that belongs to one location; the config export leaves it out.
#include "toolkit/core/BalanceSettings.h"
#include "toolkit/core/ILocationBalanceSettings.h"

namespace KestruneTools::ECSGame::Locations {

template <class TSelf>
class LocationSettings : public BalanceSettings<TSelf>, public ILocationBalanceSettings {};

}  // namespace KestruneTools::ECSGame::Locations
