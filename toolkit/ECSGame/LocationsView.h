#pragma once
// Base of the scene's locations view: the one component that shows the current location of
// the root's LocationsController and reacts when it changes. It is the registered instance
// the locations controllers read their count from (`locationsCount`).
//
// Lifecycle: before its first frame it brings itself in line with the controller once
// (UpdateView) and subscribes Reset to the root's onWorldInited, so a world reset shows the
// location anew; afterwards it updates every frame. UpdateView, in order:
//  1. canChange = the controller's canChange; when it turned true while a location is shown
//     (prevLocationInd >= 0), OnChangeLocationBecomeAvailable, once per change;
//  2. when the current index differs from prevLocationInd: ShowLocation(index),
//     OnLocationShown, and OnLocationChanged(index) unless nothing was shown before (-2).
// Without a game root or a locations controller nothing happens.
//
// The typed views (Locations/LocationsViewT.h) implement showing; the defaults here show
// nothing, so a view that only reports a count still works for the controllers.
#include "platform/engine/Scene/Event.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <stdexcept>
#include <string>

namespace KestruneTools::ECSGame {

namespace Locations {
class LocationsController;
}
class LocationView;

class LocationsView : public ComponentHasInstance<LocationsView> {
public:
    enum class Mode {
        instantiateProjectTemplates = 0,  // each location is a copy of its template
        showHideSceneTemplates = 1,       // every location sits in the scene as a child
    };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, instantiateProjectTemplates, showHideSceneTemplates)

    // Values of the template.
    Mode mode = Mode::instantiateProjectTemplates;

    // State: -2 = no location shown yet.
    int prevLocationInd = -2;
    bool prevCanChange = false;

    // Forgets what was shown: the next UpdateView shows the current location again without
    // OnLocationChanged.
    virtual void Reset();
    virtual void UpdateView();
    // Shows one location and returns its view (null when none is shown).
    virtual LocationView* ShowLocation(int /*locationInd*/) { return nullptr; }
    virtual void OnLocationShown() {}
    virtual void OnLocationChanged(int /*newLocationInd*/) {}
    virtual void OnChangeLocationBecomeAvailable() {}
    // Designed templates; -1 or 0 when there is none.
    virtual int locationsCount() const = 0;
    virtual LocationView* _currLocationView() const { return nullptr; }
    virtual std::string LocationName() const { return {}; }
    virtual std::string GetTemplateName(int /*index*/) const { return {}; }

    // The game root's locations controller; null without a root (or one without it).
    static Locations::LocationsController* controller();

    // The current location's balance config of exactly type T, or null. Throws
    // std::logic_error when no location view is current. Defined in LocationView.h.
    template <class T>
    T* GetBalance() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::EventHandle worldInitedHandle_;

    BOOST_DESCRIBE_CLASS(LocationsView, (), (mode), (), ())
};

}  // namespace KestruneTools::ECSGame
