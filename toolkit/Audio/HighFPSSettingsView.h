#pragma once
// The high frame rate switch: on while the engine aims at 60 frames a second; switching it on
// sets 60, off sets 30. Not stored: the next start takes the frame-rate settings again.
#include "toolkit/UI/ToggleView.h"

namespace KestruneTools::UI {

class HighFPSSettingsView : public ToggleView {
public:
    bool value() const override;
    void SetValue(bool value) override;

    BOOST_DESCRIBE_CLASS(HighFPSSettingsView, (ToggleView), (), (), ())
};

}  // namespace KestruneTools::UI
