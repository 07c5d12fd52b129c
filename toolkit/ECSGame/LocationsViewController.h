#pragma once
// The view controller of the locations; the root creates it with the other view controllers.
#include "toolkit/ECSGame/ILocationSet.h"
#include "toolkit/ECSGame/ViewController.h"

namespace KestruneTools::ECSGame::Locations {

class LocationsViewController : public ViewController<LocationsViewController>, public ILocationSet {
public:
    void OnLocationSet(int /*newLocationInd*/) override {}
};

}  // namespace KestruneTools::ECSGame::Locations
