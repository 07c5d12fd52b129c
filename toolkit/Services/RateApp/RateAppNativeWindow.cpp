/*
 * Opens the rating prompt through the general window loader and narrows the result to its own
 * type.
 */
#include "toolkit/Services/RateApp/RateAppNativeWindow.h"

#include "platform/base/Log.h"

namespace KestruneTools::UI {

RateAppNativeWindow* RateAppNativeWindow::Open() {
    NativeWindow* shown = NativeWindow::Show(kResource);
    auto* window = dynamic_cast<RateAppNativeWindow*>(shown);
    // A null from Show passes through with no message here; only a shown window of another type is
    // logged.
    if (shown && !window) engine::Log::Error("{0} is not a RateAppNativeWindow", kResource);
    return window;
}

}  // namespace KestruneTools::UI
