/*
 * Fills the dropdown and passes the picked index straight on as the sync count.
 */
#include "toolkit/DebugTools/Performance/Views/VSyncView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Screen.h"

namespace KestruneTools::DebugTools {

void VSyncView::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    view = &owner.AddControl<DebugDropdown>("VSync");
    // The position is the count itself, 0 for none up to 4, so reordering or inserting options
    // would change what a choice sets.
    view->SetOptions({"Don't VSync", "VSync 1", "VSync 2", "VSync 3", "VSync 4"});
    view->SetValueWithoutNotify(engine::Screen::vSyncCount());
    view->onValueChanged.Add([this](int i) { OnValueChanged(i); });
}

void VSyncView::OnValueChanged(int index) {
    // Must precede the set, or both numbers would be the new one.
    engine::Log::Info("change vSyncCount from {0} to {1}", engine::Screen::vSyncCount(), index);
    engine::Screen::SetVSyncCount(index);
}

}  // namespace KestruneTools::DebugTools
