#pragma once
// Whether the purchase module talks to the real store or a mocked one.
#include <boost/describe/enum.hpp>

namespace KestruneTools::IAP {

BOOST_DEFINE_ENUM_CLASS(Mode, Real, Mocked)

}  // namespace KestruneTools::IAP
