#pragma once
// Told of every location set, also when the index stays.
// Controllers, then view controllers, in the root's order.
namespace KestruneTools::ECSGame {

class ILocationSet {
public:
    virtual ~ILocationSet() = default;
    virtual void OnLocationSet(int newLocationInd) = 0;
};

}  // namespace KestruneTools::ECSGame
