/*
 * Enters the location components and their enums in the reflection registry under their full
 * dotted names. Window and widget types go in first, because the change-location window registered
 * later names UI::Window as its base. Concrete components go through RegisterComponent, abstract
 * bases through reg.Class.
 */
#include "toolkit/ECSGame/Locations/RegisterLocationViews.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/ECSGame/LocationView.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/ECSGame/Locations/ChangeLocationIco.h"
#include "toolkit/ECSGame/Locations/ChangeLocationsWindow.h"
#include "toolkit/ECSGame/Locations/LevelBasedView.h"
#include "toolkit/ECSGame/Locations/LevelView.h"
#include "toolkit/ECSGame/Locations/OrientationView.h"
#include "toolkit/UI/RegisterWidgetComponents.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools::ECSGame {

void RegisterLocationViews(reflect::Registry& reg) {
    UI::RegisterWindowComponents(reg);
    UI::RegisterWidgetComponents(reg);

    const std::string ns = "KestruneTools.ECSGame.";
    reg.Enum<LocationsView::Mode>(ns + "LocationsView+Mode");
    reg.Class<LocationsView>(ns + "LocationsView").Abstract();
    engine::RegisterComponent<LocationView>(reg, ns + "LocationView");
    engine::RegisterComponent<LevelView>(reg, ns + "LevelView").Base<LocationView>();
    engine::RegisterComponent<LevelBasedView>(reg, ns + "LevelBasedView");
    // OnChangeLocationPressed is pure virtual, so no object of this class itself can exist; it
    // serves as a base for the typed icons.
    reg.Class<Locations::ChangeLocationIco>(ns + "Locations.ChangeLocationIco").Abstract();
    // This class skips RegisterComponent, so the types its Ref fields point to are collected by a
    // separate call.
    engine::detail::CollectRefFieldTypes<Locations::ChangeLocationIco>();
    engine::RegisterComponent<Locations::ChangeLocationsWindow>(reg, ns + "Locations.ChangeLocationsWindow")
        .Base<UI::Window>()
        .Method("OnChangeLocationPressed", &Locations::ChangeLocationsWindow::OnChangeLocationPressed);
    reg.Enum<Iso::Orientation>(ns + "Iso.Orientation");
    engine::RegisterComponent<Iso::OrientationView>(reg, ns + "Iso.OrientationView");
}

}  // namespace KestruneTools::ECSGame
