#pragma once
// A locations view for winnable levels: T is the level view class; it moves on through the
// plain change-location window. `controller()` here is the root's WinnableLocationsController.
#include "toolkit/ECSGame/Locations/ChangeLocationsWindow.h"
#include "toolkit/ECSGame/Locations/LocationsViewT.h"
#include "toolkit/ECSGame/WinnableLocationsController.h"

namespace KestruneTools::ECSGame {

template <class T>
class LevelsView : public LocationsViewT<T, Locations::ChangeLocationsWindow> {
    using ViewBase = LocationsViewT<T, Locations::ChangeLocationsWindow>;

public:
    static Locations::WinnableLocationsController* controller() {
        GameRoot* root = Controller::root();
        return root ? root->Get<Locations::WinnableLocationsController>() : nullptr;
    }

    BOOST_DESCRIBE_CLASS(LevelsView, (ViewBase), (), (), ())
};

}  // namespace KestruneTools::ECSGame
