#pragma once
// A sequence of locations with the current index on the locations entity: moving on,
// restarting, hiding, and the notifications of every set and change.
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/LocationsData.h"

namespace KestruneTools::ECSGame::Locations {

class LocationsController : public Controller {
public:
    void InitDefault() override;

    virtual int locationsCount() const = 0;
    // The designed template that shows a location.
    virtual int GetTemplateInd(int locationInd) const;
    virtual bool loop() const { return false; }
    // debugLocation in the Develop build mode, else 0.
    virtual int defaultLocationInd() const;
    virtual int debugLocation() const { return 0; }
    virtual double GetMultiplier(int /*locationInd*/) const { return 1; }
    virtual bool canChangePrivate() const = 0;
    // To the next location; false (nothing changes) at the end or while it cannot change.
    virtual bool ChangeLocation();
    virtual void RestartLocation();
    virtual void SetLocation(int newLocationInd);
    virtual void DebugChangeLocation(int newLocationInd) { SetLocation(newLocationInd); }
    virtual void HideLocations() { SetLocation(-1); }

    // The locations entity (throws when there is none or more than one).
    static ecs::Entity e() { return ECSUtils::GetSingleEntity<LocationsData>(); }
    static int currLocationInd() { return ECSUtils::GetComponentData<LocationsData>(e()).currLocationInd; }
    bool isMaxLocation() const { return !loop() && currLocationInd() >= locationsCount() - 1; }
    int currSourceLocationInd() const { return GetTemplateInd(currLocationInd()); }
    double multiplier() const { return GetMultiplier(currLocationInd()); }
    bool canChange() const { return !isMaxLocation() && canChangePrivate(); }
};

}  // namespace KestruneTools::ECSGame::Locations
