#pragma once
// What the closet's pieces (toys, stars, camera) ask of the closet that places them, so they do
// not need its class: the closet implements it and publishes itself as the current host while
// it lives (SetCurrent at creation, cleared when destroyed).
//   if (IToysClosetHost* host = IToysClosetHost::current()) host->UpdateStarsCounter(true, true, true);
// current() reads null once the published owner is destroyed, so a piece that outlives the
// closet (a tween finishing in the frame the closet goes) never calls into a dead object.
#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/Ref.h"

namespace Brodix {

class ToysClosetToy;

class IToysClosetHost {
public:
    virtual ~IToysClosetHost() = default;

    // A toy starts: the closet records it as the last started toy (its index and id, saved).
    virtual void SetLastPlayedToyHashcode(int hashcode, bool manualStart) = 0;
    // The toy's level has just been started by the levels controller: the closet hides and the
    // main menu opens over the level.
    virtual void OnToyLevelStarted(ToysClosetToy& toy) = 0;
    // A star has landed: the counter shows the stars (the shown ones with calcOnlyActiveStars),
    // pulsing when asked, and the next floor opens when unlockIfCan and they suffice.
    virtual void UpdateStarsCounter(bool pulse, bool calcOnlyActiveStars, bool unlockIfCan) = 0;
    // The vertical distance between two floors, in world units.
    virtual float FloorHeight() const = 0;

    // The published host, null when none lives.
    static IToysClosetHost* current();
    // `owner` is the engine object whose life bounds the host (the closet component); a null
    // host clears the publication. Clearing with a host other than the current one does nothing.
    static void SetCurrent(IToysClosetHost* host, engine::Object* owner);
    static void ClearCurrent(IToysClosetHost* host);
};

}  // namespace Brodix
