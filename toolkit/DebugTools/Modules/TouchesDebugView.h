#pragma once
// The "TOUCHES" item of the "common" tab: a switch for the touch markers. It binds to the
// touch-marker view when one exists at the item's creation (SetTouchMarkers names its switch);
// without one the switch does nothing.
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace KestruneTools {

class TouchesDebugView : public KRTModuleDebugPanel {
public:
    std::string module() const override { return "TOUCHES"; }
    std::string tab() const override { return CommonTab; }

    DebugToggle* debugCursorToggle = nullptr;

    // The touch-marker view's showTouches switch (get, set); unset: there is no view.
    struct TouchMarkers {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    static void SetTouchMarkers(TouchMarkers markers) { markers_() = std::move(markers); }

    BOOST_DESCRIBE_CLASS(TouchesDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;

private:
    static TouchMarkers& markers_() {
        static TouchMarkers m;
        return m;
    }
};

}  // namespace KestruneTools
