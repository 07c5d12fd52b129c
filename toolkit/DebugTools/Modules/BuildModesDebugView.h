#pragma once
// The "BUILD_MODES" item of the "common" tab: switches the build mode (Develop, Test,
// Release) for the rest of the run, in memory only; the mark of the current mode follows. Every
// later check of the build mode sees the new one: among others the panel asks for the access
// code on its next opening outside Develop (unless it was passed in this run), and the
// developer shortcuts are live exactly in Develop.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"
#include "toolkit/core/Build/BuildModeType.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class BuildModesDebugView : public KRTModuleDebugPanel {
public:
    std::string module() const override { return "BUILD_MODES"; }
    std::string tab() const override { return CommonTab; }

    DebugButton* developButton = nullptr;
    DebugButton* testButton = nullptr;
    DebugButton* releaseButton = nullptr;
    DebugLabel* developParent = nullptr;  // the marks of the current mode
    DebugLabel* testParent = nullptr;
    DebugLabel* releaseParent = nullptr;

    void SetMode(BuildModeType mode);
    void UpdateView();

    BOOST_DESCRIBE_CLASS(BuildModesDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
};

}  // namespace KestruneTools
