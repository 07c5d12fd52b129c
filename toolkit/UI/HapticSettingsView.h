#pragma once
// The vibration switch of the settings screen: a ToggleView over Haptic's stored switch
// ("VibroOn"). Where the device cannot vibrate it always shows off; a press still stores the
// flipped value.
#include "toolkit/UI/ToggleView.h"

namespace KestruneTools::UI {

class HapticSettingsView : public ToggleView {
public:
    bool value() const override;
    void SetValue(bool value) override;

    BOOST_DESCRIBE_CLASS(HapticSettingsView, (ToggleView), (), (), ())
};

}  // namespace KestruneTools::UI
