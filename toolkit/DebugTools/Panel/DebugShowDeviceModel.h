#pragma once
// Shows the device model the engine reports in `deviceModel`, refreshed every frame, for
// inspection.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools {

class DebugShowDeviceModel : public engine::Component {
public:
    std::string deviceModel;

    BOOST_DESCRIBE_CLASS(DebugShowDeviceModel, (), (deviceModel), (), ())

protected:
    void Update() override;
};

}  // namespace KestruneTools
