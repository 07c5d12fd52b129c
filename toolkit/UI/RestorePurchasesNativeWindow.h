#pragma once
// The emulated "purchases restored" notice: a native window with nothing added.
#include "toolkit/UI/NativeWindow.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class RestorePurchasesNativeWindow : public NativeWindow {
public:
    BOOST_DESCRIBE_CLASS(RestorePurchasesNativeWindow, (NativeWindow), (), (), ())
};

}  // namespace KestruneTools::UI
