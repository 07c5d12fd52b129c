#pragma once
// Errors of the type registry: a member looked up by name that does not exist, a value of the
// wrong type, a class that cannot be created.
#include <stdexcept>
#include <string>

namespace reflect {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace reflect
