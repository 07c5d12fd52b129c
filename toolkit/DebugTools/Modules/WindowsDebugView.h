#pragma once
// The "WINDOWS" item of the "common" tab: one button that closes every open window of the
// window manager (the debug panel is no window and stays open).
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class WindowsDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "WINDOWS"; }
    std::string tab() const override { return CommonTab; }

    DebugButton* closeWindows = nullptr;

    BOOST_DESCRIBE_CLASS(WindowsDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
};

}  // namespace KestruneTools
