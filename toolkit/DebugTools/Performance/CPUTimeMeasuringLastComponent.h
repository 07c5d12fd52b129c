#pragma once
// The last measuring point of a frame's script time: stops the manager's stopwatch from the
// engine's tween hook, after every component's LateUpdate. Added by PerformanceBudgetManager
// to its own object.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::DebugTools {

class CPUTimeMeasuringLastComponent : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(CPUTimeMeasuringLastComponent, (), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventHandle hook_{};
    bool hooked_ = false;
};

}  // namespace KestruneTools::DebugTools
