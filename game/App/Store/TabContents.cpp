/*
 * Sets the parent's active state on every call but announces only real changes of Shown.
 */
#include "game/App/Store/TabContents.h"

namespace Brodix {

void TabContents::Show(bool show) {
    if (_contentsParent) _contentsParent->SetActive(show);
    if (Shown == show) return;
    Shown = show;
    ShownChanged.Invoke(show);
    OnShownChanged(show);
}

}  // namespace Brodix
