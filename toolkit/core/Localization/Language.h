#pragma once
#include <boost/describe/enum.hpp>

namespace KestruneTools {

// The languages the toolkit's localization data knows.
enum class Language { EN = 0, UA = 1, RU = 2, CHs = 3, CHt = 4, HIN = 5, IND = 6, ESP = 7 };
BOOST_DESCRIBE_ENUM(Language, EN, UA, RU, CHs, CHt, HIN, IND, ESP)

}  // namespace KestruneTools
