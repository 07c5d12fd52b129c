#pragma once
// The device's interface language as the platform reports it; languages it does not name are
// Unknown.
#include <boost/describe/enum.hpp>

namespace KestruneTools {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Dutch,
    English,
    French,
    German,
    Greek,
    Hebrew,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};
BOOST_DESCRIBE_ENUM(SystemLanguage, Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Czech, Dutch,
                    English, French, German, Greek, Hebrew, Indonesian, Italian, Japanese, Korean, Polish, Portuguese,
                    Romanian, Russian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese)

}  // namespace KestruneTools
