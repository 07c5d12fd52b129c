#pragma once
// Failures of the entity runtime: a destroyed entity, a component or list the entity lacks,
// an index outside a list.
#include <stdexcept>
#include <string>

namespace ecs {

class EcsError : public std::runtime_error {
public:
    explicit EcsError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ecs
