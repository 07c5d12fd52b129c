#pragma once
// The emulated system rating prompt: a native window with nothing added (its close button
// closes it).
//   RateAppNativeWindow::Open();
#include "toolkit/UI/NativeWindow.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class RateAppNativeWindow : public NativeWindow {
public:
    static constexpr const char* kResource = "RateAppNativeWindow";

    // Opens it from "templates/NativeWindows/RateAppNativeWindow" (the native window's static
    // Show, named apart from the instance's Show()); null (logged) without the template.
    static RateAppNativeWindow* Open();

    BOOST_DESCRIBE_CLASS(RateAppNativeWindow, (NativeWindow), (), (), ())
};

}  // namespace KestruneTools::UI
