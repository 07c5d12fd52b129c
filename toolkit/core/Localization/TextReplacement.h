/*
 * Pairs a text to find with its substitute, as LocalizationSettings' import replacements do.
 */
#pragma once
#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools {

struct TextReplacement {
    std::string replaceWhat;
    std::string replaceToWhat;
};
BOOST_DESCRIBE_STRUCT(TextReplacement, (), (replaceWhat, replaceToWhat))

}  // namespace KestruneTools
