#pragma once
// The first measuring point of a frame's script time: restarts the manager's stopwatch from
// the engine's beforeUpdate hook, before any component's Update runs (creating the manager
// when it is gone). Added by PerformanceBudgetManager to its own object.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::DebugTools {

class CPUTimeMeasuringFirstComponent : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(CPUTimeMeasuringFirstComponent, (), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventHandle hook_{};
    bool hooked_ = false;
};

}  // namespace KestruneTools::DebugTools
