#pragma once
// A settings record's text does not fit the record's fields (wrong kind of value, unknown enum
// name, number out of range).
#include <stdexcept>
#include <string>

namespace KestruneTools {

class SettingsFormatError : public std::runtime_error {
public:
    explicit SettingsFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace KestruneTools
