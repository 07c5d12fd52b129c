#pragma once
// Editor asset search; the running game has no asset database, so nothing is ever found.
#include <string>

namespace KestruneTools {

class AssetByTypeAndName {
public:
    template <class T>
    static T* Find(const std::string& /*fileName*/, const std::string& /*type*/, bool /*okIfNotFound*/) {
        return nullptr;
    }
};

}  // namespace KestruneTools
