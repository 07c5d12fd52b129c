#pragma once
// The toolkit's consent window; its content (texts, the terms and privacy buttons with their
// GDPRView) is its template's.
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class GDPRWindow : public Window {
public:
    BOOST_DESCRIBE_CLASS(GDPRWindow, (Window), (), (), ())
};

}  // namespace KestruneTools::UI
