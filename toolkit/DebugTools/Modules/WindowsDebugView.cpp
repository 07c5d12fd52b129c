/*
 * Names no window to keep (nullptr), which is how one call closes them all.
 */
#include "toolkit/DebugTools/Modules/WindowsDebugView.h"

#include "toolkit/UI/Windows.h"

namespace KestruneTools {

void WindowsDebugView::AwakePlaying() {
    closeWindows = &AddControl<DebugButton>("Close all windows");
    closeWindows->onClick.Add([] { UI::Windows::CloseAllBut(nullptr); });
}

}  // namespace KestruneTools
