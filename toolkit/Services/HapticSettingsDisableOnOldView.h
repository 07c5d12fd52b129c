#pragma once
// Marks the vibration switch's object on settings screens (`parent`) that older devices
// without vibration would hide; it has no behaviour of its own.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class HapticSettingsDisableOnOldView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> parent;

    BOOST_DESCRIBE_CLASS(HapticSettingsDisableOnOldView, (engine::Component), (parent), (), ())
};

}  // namespace KestruneTools
