/*
 * Matches rows to groups by index: Update adds missing rows and refreshes them all, and
 * AppendControls hands out their controls.
 */
#include "toolkit/DebugTools/ChromaKey/DebugSceneObjectsDisabling.h"

namespace KestruneTools::DebugTools {

void DebugSceneObjectsDisabling::Update() {
    const auto& groups = DebugDisablerToggleView::goToDisable();
    while (shown.size() < groups.size()) shown.push_back(std::make_unique<DebugDisablerToggleView>());
    // Names are set again each time because a new row has none, and its count depends on the name.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        shown[i]->Show(groups[i].first);
        shown[i]->Update();
    }
}

void DebugSceneObjectsDisabling::AppendControls(std::vector<DebugControl*>& out) const {
    const std::size_t n = DebugDisablerToggleView::goToDisable().size();
    // A group registered since the last Update has no row yet, so both sizes bound the loop.
    for (std::size_t i = 0; i < shown.size() && i < n; ++i) {
        out.push_back(&shown[i]->toggle);
        out.push_back(&shown[i]->nameLabel);
        out.push_back(&shown[i]->countLabel);
    }
}

}  // namespace KestruneTools::DebugTools
