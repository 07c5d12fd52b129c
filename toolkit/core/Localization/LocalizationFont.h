#pragma once
#include "toolkit/core/Localization/Language.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools {

// The font a language's texts use; the font by its asset name (none: the default font).
struct LocalizationFont {
    Language language = Language::EN;
    std::string fontAsset;
};
BOOST_DESCRIBE_STRUCT(LocalizationFont, (), (language, fontAsset))

}  // namespace KestruneTools
