#pragma once
// The editor-only frame-rate cap: before its first frame, inside the editor and when `how` is
// ApplicationTargetFrameRate, it sets the target frame rate to targetFrameRate. The desktop run
// is not the editor, so in the application it does nothing.
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Component.h"
#include "toolkit/DebugTools/Performance/Views/HowToChangeFPS.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::DebugTools {

class TargetFrameRateEditorDebug : public engine::Component {
public:
    HowToChangeFPS how = HowToChangeFPS::ApplicationTargetFrameRate;
    int targetFrameRate = 30;

    BOOST_DESCRIBE_CLASS(TargetFrameRateEditorDebug, (), (how, targetFrameRate), (), ())

protected:
    void Start() override {
        if (engine::Application::isEditor() && how == HowToChangeFPS::ApplicationTargetFrameRate)
            engine::Application::SetTargetFrameRate(targetFrameRate);
    }
};

}  // namespace KestruneTools::DebugTools
