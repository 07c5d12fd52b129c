#pragma once
// The typed locations view: T1 is the class of one location's view (a LocationView), T2 the
// change-location window it opens when moving on becomes possible. `locations()` holds the
// location views the view shows from (a derived view may supply its own):
//  - mode instantiateProjectTemplates: live template objects kept outside the view (usually
//    inactive); showing a location destroys the view's children at once and instantiates the
//    template of the controller's GetTemplateInd(location) under the view (activated);
//  - mode showHideSceneTemplates: the view's own children; showing a location activates the
//    child whose list index equals the location index (positions reset) and hides the rest.
// An empty list shows nothing and leaves what is shown. At creation the view publishes
// itself (also as the typed instance) and clears its children (mode 0) or hides them
// (mode 1).
//   class MyLevels : public LevelsView<MyLevelView> {};
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/ECSGame/LocationView.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/ECSGame/Locations/ChangeLocationsWindow.h"
#include "toolkit/core/Scene/SceneObjectUtils.h"

#include <boost/describe/class.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace KestruneTools::ECSGame {

template <class T1, class T2>
class LocationsViewT : public LocationsView {
    static_assert(std::is_base_of_v<LocationView, T1>, "locations are shown by LocationView components");
    static_assert(std::is_base_of_v<Locations::ChangeLocationsWindow, T2>, "T2 is a change-location window");

public:
    // Values of the template.
    std::vector<engine::Ref<T1>> locationsList;  // what locations() gives by default

    // State.
    engine::Ref<T1> shownLocationView;  // the view shown now (an instance in mode 0)

    // The typed view created last; null once it is destroyed.
    static LocationsViewT* typedInstance() { return typedInstance_.get(); }

    virtual std::vector<T1*> locations() const {
        std::vector<T1*> out;
        for (const auto& ref : locationsList) out.push_back(ref.get());
        return out;
    }
    virtual void SetLocations(const std::vector<T1*>& value) {
        locationsList.clear();
        for (T1* v : value) locationsList.emplace_back(v);
    }

    // Mode 0: the template of that location (null outside the list); mode 1: null.
    virtual T1* GetTemplate(int locationInd) const {
        if (mode != Mode::instantiateProjectTemplates) return nullptr;
        Locations::LocationsController* c = controller();
        if (!c) return nullptr;
        const std::vector<T1*> list = locations();
        const int ind = c->GetTemplateInd(locationInd);
        if (ind < 0 || ind >= static_cast<int>(list.size())) return nullptr;
        return list[static_cast<std::size_t>(ind)];
    }

    virtual void ShowChangeLocationWindow() { Locations::ChangeLocationsWindow::Show<T2>(); }

    // The view of the current location: mode 0 its template, mode 1 the scene child at the
    // controller's template index (std::out_of_range outside the list). Null without a
    // controller.
    T1* currLocationView() const {
        Locations::LocationsController* c = controller();
        if (!c) return nullptr;
        if (mode == Mode::instantiateProjectTemplates) return GetTemplate(Locations::LocationsController::currLocationInd());
        const std::vector<T1*> list = locations();
        const int ind = c->currSourceLocationInd();
        if (ind < 0 || ind >= static_cast<int>(list.size()))
            throw std::out_of_range("no location view at index " + std::to_string(ind));
        return list[static_cast<std::size_t>(ind)];
    }

    LocationView* ShowLocation(int locationInd) override {
        const std::vector<T1*> list = locations();
        if (list.empty()) return nullptr;
        shownLocationView = nullptr;
        if (mode == Mode::showHideSceneTemplates) {
            for (int i = 0; i < static_cast<int>(list.size()); ++i) {
                T1* v = list[static_cast<std::size_t>(i)];
                if (!v) continue;
                Utils::SetDefaultLocalPosition(v->transform());
                v->gameObject().SetActive(i == locationInd);
                if (i == locationInd) shownLocationView = v;
            }
        } else {
            Utils::DestroyChildrenImmediate(transform());
            if (T1* t = GetTemplate(locationInd)) {
                T1* copy = engine::Instantiate(*t, &transform());
                if (copy) {
                    copy->gameObject().SetActive(true);
                    shownLocationView = copy;
                }
            }
        }
        return shownLocationView.get();
    }

    void OnLocationShown() override {
        if (T1* v = shownLocationView.get()) v->OnLocationShown();
    }
    void OnChangeLocationBecomeAvailable() override { ShowChangeLocationWindow(); }
    int locationsCount() const override { return static_cast<int>(locations().size()); }
    LocationView* _currLocationView() const override { return currLocationView(); }
    std::string LocationName() const override {
        T1* v = currLocationView();
        return v ? v->locationName() : std::string();
    }
    std::string GetTemplateName(int index) const override {
        const std::vector<T1*> list = locations();
        if (index < 0 || index >= static_cast<int>(list.size()))
            throw std::out_of_range("no location template at index " + std::to_string(index));
        T1* v = list[static_cast<std::size_t>(index)];
        return v ? v->name() : std::string();
    }

protected:
    void Awake() override {
        LocationsView::Awake();
        typedInstance_ = engine::Ref<LocationsViewT>(this);
        if (mode == Mode::instantiateProjectTemplates) {
            Utils::DestroyChildrenImmediate(transform());
        } else {
            for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
        }
    }

private:
    inline static engine::Ref<LocationsViewT> typedInstance_;

    BOOST_DESCRIBE_CLASS(LocationsViewT, (LocationsView), (locationsList), (), ())
};

}  // namespace KestruneTools::ECSGame
