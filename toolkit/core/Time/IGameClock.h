#pragma once
// What the game clock reads from the entity-world game root: game time since the world
// started, the game-time length of the current frame and the root's own time speed.
namespace KestruneTools {

class IGameClock {
public:
    virtual ~IGameClock() = default;
    virtual float time() const = 0;
    virtual float deltaTime() const = 0;
    virtual float timeSpeed() const = 0;
};

}  // namespace KestruneTools
