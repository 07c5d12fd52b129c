#pragma once
// A balance config that belongs to one location; the config export leaves it out. Its
// instance() is the config of exactly TSelf among the current location view's children (not
// the last one created, as for other balance configs), or null when there is no locations
// view, no current location view (an index outside the view's list is logged), or no such
// config there.
#include "toolkit/ECSGame/LocationView.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "platform/base/Log.h"
#include "toolkit/core/Balance/BalanceSettings.h"
#include "toolkit/core/Reflection/TypeNameUtils.h"
#include "toolkit/core/Balance/ILocationBalanceSettings.h"

namespace KestruneTools::ECSGame::Locations {

template <class TSelf>
class LocationSettings : public BalanceSettings<TSelf>, public ILocationBalanceSettings {
public:
    static TSelf* instance() {
        LocationsView* view = LocationsView::instance();
        if (!view) return nullptr;
        try {
            if (!view->_currLocationView()) return nullptr;
            return view->GetBalance<TSelf>();
        } catch (const std::exception& e) {
            engine::Log::Error("{0}: no current location to read it from: {1}", Utils::SimpleClassName<TSelf>(), e.what());
            return nullptr;
        }
    }
};

}  // namespace KestruneTools::ECSGame::Locations
