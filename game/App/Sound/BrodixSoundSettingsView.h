#pragma once
// The sound switch of the settings screen: shows the sound manager's switch ("SoundOn") and
// stores the flipped value on a press.
#include "toolkit/UI/ToggleView.h"

namespace Brodix {

class BrodixSoundSettingsView : public KestruneTools::UI::ToggleView {
public:
    bool value() const override;
    void SetValue(bool value) override;

    BOOST_DESCRIBE_CLASS(BrodixSoundSettingsView, (KestruneTools::UI::ToggleView), (), (), ())
};

}  // namespace Brodix
