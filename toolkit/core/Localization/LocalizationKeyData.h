/*
 * Groups a localization key with its status, context and translations, as one entry of
 * LocalizationSettings' key list.
 */
#pragma once
#include "toolkit/core/Localization/TranslationData.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace KestruneTools {

struct LocalizationKeyData {
    enum class Status { Normal = 0, Obsolete = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(Status, Normal, Obsolete)

    std::string localizationKey;
    int paramsCount = 0;
    std::string context;
    Status status = Status::Normal;
    std::vector<TranslationData> translations;
};
// A new field must be listed here too, or code walking the described members misses it.
BOOST_DESCRIBE_STRUCT(LocalizationKeyData, (), (localizationKey, paramsCount, context, status, translations))

}  // namespace KestruneTools
