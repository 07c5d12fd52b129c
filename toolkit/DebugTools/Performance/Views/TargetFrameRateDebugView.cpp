/*
 * Passes the panel's awake, enable and update calls on to the five parts, in the order parts()
 * lists them.
 */
#include "toolkit/DebugTools/Performance/Views/TargetFrameRateDebugView.h"

namespace KestruneTools::DebugTools {

// The pointers lead to this object's own members; a part left out here gets none of the three
// calls.
std::vector<DebugItemPart*> TargetFrameRateDebugView::parts() {
    return {&frameRate, &vSync, &resolution, &displayModes, &canvasSize};
}

void TargetFrameRateDebugView::AwakePlaying() {
    for (DebugItemPart* p : parts()) p->Awake(*this);
}

void TargetFrameRateDebugView::OnEnablePlaying() {
    KRTModuleDebugPanel::OnEnablePlaying();
    for (DebugItemPart* p : parts()) p->OnEnable();
}

void TargetFrameRateDebugView::UpdatePlaying() {
    for (DebugItemPart* p : parts()) p->Update();
}

}  // namespace KestruneTools::DebugTools
