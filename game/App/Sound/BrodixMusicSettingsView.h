#pragma once
// The music switch of the settings screen: shows the music manager's switch ("MusicOn"); a
// press switches it through the manager, so switching on plays the next track at once and
// switching off silences every source at once. Without a music manager it only stores the
// preference.
#include "toolkit/UI/ToggleView.h"

namespace Brodix {

class BrodixMusicSettingsView : public KestruneTools::UI::ToggleView {
public:
    bool value() const override;
    void SetValue(bool value) override;

    BOOST_DESCRIBE_CLASS(BrodixMusicSettingsView, (KestruneTools::UI::ToggleView), (), (), ())
};

}  // namespace Brodix
