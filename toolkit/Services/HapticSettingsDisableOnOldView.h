#pragma once
// Marks the vibration switch's object on settings screens (`parent`) that older devices
// without vibration would hide; it has no behaviour of its own.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class HapticSettingsDisableOnOldView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> parent;

    BOOST_DESCRIBE_CLASS(HapticSettingsDisableOnOldView, (engine::Component), (parent), (), ())
};

}  // namespace KestruneTools
