#pragma once
// The change-location icon that opens the window of class T.
#include "toolkit/ECSGame/Locations/ChangeLocationIco.h"
#include "toolkit/ECSGame/Locations/ChangeLocationsWindow.h"

namespace KestruneTools::ECSGame::Locations {

template <class T>
class ChangeLocationIcoT : public ChangeLocationIco {
public:
    void OnChangeLocationPressed() override { ChangeLocationsWindow::Show<T>(); }

    BOOST_DESCRIBE_CLASS(ChangeLocationIcoT, (ChangeLocationIco), (), (), ())
};

}  // namespace KestruneTools::ECSGame::Locations
