#pragma once
// A stored preference cannot be read as the type asked for (an enum name that is not a value of
// the enum, a double text that is not 8 bytes of base64).
#include <stdexcept>
#include <string>

namespace KestruneTools {

class PrefsError : public std::runtime_error {
public:
    explicit PrefsError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace KestruneTools
