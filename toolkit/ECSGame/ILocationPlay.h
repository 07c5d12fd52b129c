#pragma once
// Told of the start of play at the current location: controllers, then view controllers, then active scene components.
namespace KestruneTools::ECSGame {

class ILocationPlay {
public:
    virtual ~ILocationPlay() = default;
    virtual void OnLocationPlay() = 0;
};

}  // namespace KestruneTools::ECSGame
