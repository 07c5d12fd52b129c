#pragma once
// The scene's locations view as the locations controllers see it: the number of designed
// location templates. The views that show locations derive from it.
#include "toolkit/core/ComponentHasInstance.h"

namespace KestruneTools::ECSGame {

class LocationsView : public ComponentHasInstance<LocationsView> {
public:
    // Designed templates; -1 or 0 when there is none.
    virtual int locationsCount() const = 0;
};

}  // namespace KestruneTools::ECSGame
