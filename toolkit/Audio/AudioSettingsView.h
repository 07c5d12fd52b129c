#pragma once
// The toolkit's own audio switch of the settings screens, switched off in this game (the
// game's sound managers keep their own switches): it always shows off, and a press changes
// nothing.
#include "toolkit/UI/ToggleView.h"

namespace KestruneTools::UI {

class AudioSettingsView : public ToggleView {
public:
    bool value() const override { return false; }
    void SetValue(bool) override {}

    BOOST_DESCRIBE_CLASS(AudioSettingsView, (ToggleView), (), (), ())
};

}  // namespace KestruneTools::UI
