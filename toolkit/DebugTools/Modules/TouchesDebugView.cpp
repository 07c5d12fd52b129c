/*
 * Reads the registered functions once, at creation, and binds the toggle only if both are set.
 */
#include "toolkit/DebugTools/Modules/TouchesDebugView.h"

namespace KestruneTools {

void TouchesDebugView::AwakePlaying() {
    debugCursorToggle = &AddControl<DebugToggle>("Show touches");
    const TouchMarkers& m = markers_();
    if (m.get && m.set) AddToggle(*debugCursorToggle, m.get, m.set);
}

}  // namespace KestruneTools
