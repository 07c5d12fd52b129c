#pragma once
// The root object of one location (a level's template root derives from it): its display name
// and the location-specific balance configs found in its subtree.
//
// GetBalance<T>: on the first call every component of the subtree (inactive ones included)
// that is an ILocationBalanceSettings is indexed by its exact class, once per view object; a
// config of a subclass of T is not found under T. Two configs of one class in one location
// are a content mistake: the first is kept and the second logged as an error.
#include "platform/engine/Scene/Component.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/core/Balance/ILocationBalanceSettings.h"

#include <boost/describe/class.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace KestruneTools::ECSGame {

class LocationView : public engine::Component {
public:
    // The name shown for the location; here the name of its scene object.
    virtual std::string locationName() const { return name(); }
    virtual void OnLocationShown() {}

    template <class T>
    T* GetBalance() {
        auto found = Balance().find(std::type_index(typeid(T)));
        return found == Balance().end() ? nullptr : dynamic_cast<T*>(found->second);
    }

private:
    const std::map<std::type_index, ILocationBalanceSettings*>& Balance();

    std::map<std::type_index, ILocationBalanceSettings*> locationBalance_;
    bool balanceBuilt_ = false;

    BOOST_DESCRIBE_CLASS(LocationView, (engine::Component), (), (), ())
};

template <class T>
T* LocationsView::GetBalance() const {
    LocationView* view = _currLocationView();
    if (!view) throw std::logic_error("GetBalance: no location view is current");
    return view->GetBalance<T>();
}

}  // namespace KestruneTools::ECSGame
