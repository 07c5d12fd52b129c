/*
 * Runs the tab's eight parts through one ordered list: each hook walks parts() and passes the call
 * on, with Start and OnEnablePlaying calling the base class first.
 */
#include "toolkit/DebugTools/Performance/Views/PerformanceDebugView.h"

#include "toolkit/DebugTools/Panel/DebugLabel.h"

namespace KestruneTools::DebugTools {

// The order sets where each part is drawn and must match titles in AwakePlaying, which are paired
// by position. With fps ahead of budget, the counter's Update runs before the budget view reads
// it.
std::vector<DebugItemPart*> PerformanceDebugView::parts() {
    return {&fps, &budget, &stats, &cameras, &canvases, &controllers, &components, &sleeps};
}

void PerformanceDebugView::AwakePlaying() {
    budget.fps = &fps;
    const char* titles[] = {"Frame rate", "Budgets", "Device", "Cameras", "Canvases", "Controllers", "Components", "Sleep"};
    int i = 0;
    for (DebugItemPart* p : parts()) {
        AddControl<DebugLabel>(titles[i++]).emphasis = true;
        p->Awake(*this);
    }
}

void PerformanceDebugView::Start() {
    KRTModuleDebugPanel::Start();
    for (DebugItemPart* p : parts()) p->Start();
}

void PerformanceDebugView::OnEnablePlaying() {
    KRTModuleDebugPanel::OnEnablePlaying();
    for (DebugItemPart* p : parts()) p->OnEnable();
}

void PerformanceDebugView::UpdatePlaying() {
    for (DebugItemPart* p : parts()) p->Update();
}

}  // namespace KestruneTools::DebugTools
