#pragma once
// Told of leaving a started level for the menu: controllers, then view controllers, then active scene components.
namespace KestruneTools::ECSGame {

class ILocationLeave {
public:
    virtual ~ILocationLeave() = default;
    virtual void OnLocationLeave() = 0;
};

}  // namespace KestruneTools::ECSGame
