#pragma once
// Told of a location set that changed the index.
// Controllers only, in the root's update order.
namespace KestruneTools::ECSGame {

class ILocationChanged {
public:
    virtual ~ILocationChanged() = default;
    virtual void OnLocationChanged(int newLocationInd) = 0;
};

}  // namespace KestruneTools::ECSGame
