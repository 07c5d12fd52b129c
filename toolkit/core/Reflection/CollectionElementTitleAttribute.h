#pragma once
// Marker on a list field naming the element field an editor shows as each element's title
// (a reflect field marker).
#include <string>

namespace KestruneTools {

struct CollectionElementTitleAttribute {
    std::string elementFieldName;
};

}  // namespace KestruneTools
