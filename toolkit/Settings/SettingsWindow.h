#pragma once
// The toolkit's ready settings dialog. Its template comes from SettingsModuleSettings' `window`;
// the switches on it are the template's own widgets.
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class SettingsWindow : public Window {
public:
    // The manager's SettingsWindow (or a derived one), else a copy of the settings' window
    // template, shown. Logged when there is neither.
    static void Show();

    BOOST_DESCRIBE_CLASS(SettingsWindow, (Window), (), (), ())
};

}  // namespace KestruneTools::UI
