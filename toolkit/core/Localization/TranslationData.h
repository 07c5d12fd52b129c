/*
 * Pairs one language with its text; a LocalizationKeyData holds a list of these.
 */
#pragma once
#include "toolkit/core/Localization/Language.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools {

struct TranslationData {
    Language language = Language::EN;
    std::string localizedText;
};
BOOST_DESCRIBE_STRUCT(TranslationData, (), (language, localizedText))

}  // namespace KestruneTools
