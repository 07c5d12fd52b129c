#pragma once
// The kinds of in-app products of the switched-off purchase module.
#include <boost/describe/enum.hpp>

namespace KestruneTools::IAP {

BOOST_DEFINE_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription)

}  // namespace KestruneTools::IAP
