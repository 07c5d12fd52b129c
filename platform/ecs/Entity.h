#pragma once
// An entity handle: a slot index and the slot's version. A destroyed entity's slot may be
// reused with a new version, so an old handle never reaches the new entity. The null entity
// (0, 0) is never alive.
#include <cstdint>
#include <functional>
#include <string>

namespace ecs {

struct Entity {
    std::uint32_t index = 0;
    std::uint32_t version = 0;

    static constexpr Entity Null() { return {}; }
    constexpr bool IsNull() const { return version == 0; }
    friend constexpr bool operator==(Entity, Entity) = default;
    std::string ToString() const { return "(" + std::to_string(index) + ":" + std::to_string(version) + ")"; }
};

}  // namespace ecs

template <>
struct std::hash<ecs::Entity> {
    std::size_t operator()(ecs::Entity e) const noexcept {
        return std::hash<std::uint64_t>()((std::uint64_t(e.version) << 32) | e.index);
    }
};
