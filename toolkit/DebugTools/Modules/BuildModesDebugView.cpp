/*
 * Creates a button and a current-mode mark for each build mode from one table, and keeps the marks
 * in step with the mode. A press goes through SetMode, which changes the setting first and then
 * updates the shortcuts and the marks from it. Showing the item refreshes the marks too, so a
 * change made elsewhere is picked up.
 */
#include "toolkit/DebugTools/Modules/BuildModesDebugView.h"

#include "platform/engine/Input/Shortcuts.h"
#include "toolkit/core/Build/BuildMode.h"
#include "toolkit/core/Build/BuildModeSettings.h"

namespace KestruneTools {

void BuildModesDebugView::AwakePlaying() {
    struct Mode {
        const char* title;
        BuildModeType mode;
        DebugButton** button;
        DebugLabel** mark;
    };
    const Mode modes[] = {{"Develop", BuildModeType::Develop, &developButton, &developParent},
                          {"Test", BuildModeType::Test, &testButton, &testParent},
                          {"Release", BuildModeType::Release, &releaseButton, &releaseParent}};
    for (const Mode& m : modes) {
        DebugButton& b = AddControl<DebugButton>(m.title);
        // The mode is captured by value, since the table and m are gone once this method returns.
        b.onClick.Add([this, mode = m.mode] { SetMode(mode); });
        *m.button = &b;
        DebugLabel& mark = AddControl<DebugLabel>("(current)");
        mark.sameLine = true;
        mark.emphasis = true;
        *m.mark = &mark;
    }
}

void BuildModesDebugView::OnEnablePlaying() {
    KRTModuleDebugPanel::OnEnablePlaying();
    UpdateView();
}

void BuildModesDebugView::SetMode(BuildModeType mode) {
    BuildModeSettings::SetMode(mode);
    engine::Shortcuts::SetLive(BuildMode::develop());
    UpdateView();
}

void BuildModesDebugView::UpdateView() {
    if (developParent) developParent->visible = BuildMode::develop();
    if (testParent) testParent->visible = BuildMode::test();
    if (releaseParent) releaseParent->visible = BuildMode::release();
}

}  // namespace KestruneTools
