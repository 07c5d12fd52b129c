#pragma once
// Marks a scene object for the marked-object switch list: at creation the object joins the
// group named `name` (nameOverride when set, else the object's name); at destruction it
// leaves it. Groups are kept by DebugDisablerToggleView.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::DebugTools {

class DisablableSceneObject : public engine::Component {
public:
    std::string nameOverride;

    std::string groupName() const { return nameOverride.empty() ? gameObject().name() : nameOverride; }

    BOOST_DESCRIBE_CLASS(DisablableSceneObject, (), (nameOverride), (), ())

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string registeredAs_;  // the group joined at creation
    bool registered_ = false;
};

}  // namespace KestruneTools::DebugTools
