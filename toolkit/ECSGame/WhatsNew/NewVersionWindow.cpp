/*
 * Finds the next version that has news and shows it as one page, with the static window reference
 * and the stored version range carrying the position between closes. Show does the searching, and
 * OnClosePressed calls it again from one version further on.
 */
#include "toolkit/ECSGame/WhatsNew/NewVersionWindow.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"
#include "toolkit/UI/Windows.h"

namespace KestruneTools::ECSGame::DataMigration {

void NewVersionWindow::Show(int from, int to) {
    const MigrationSettings& settings = Migration::Settings();
    if (!instance_) {
        NewVersionWindow* window = UI::Windows::Get<NewVersionWindow>(settings.newVersionWindow.Load(), false);
        if (!window) {
            engine::Log::Error("NewVersionWindow: no what's-new window to show");
            return;
        }
        instance_ = engine::Ref<NewVersionWindow>(window);
    }
    NewVersionWindow& window = *instance_;
    // Counted up in 64 bits: `from` may be the last int.
    for (long long v = from; v < to; ++v) {
        // Record v + 1 describes the step from v. For Show(3, 6) with news only for 5 and 6, page
        // 5 stores versionFrom 4; closing calls Show(5, 6) for page 6, and closing that calls
        // Show(6, 6), which hides the window.
        const MigrationSettings::VersionMetaData* record = settings.Get(static_cast<int>(v + 1));
        if (!record || record->whatsNew.empty()) continue;
        window.SetShown(true);
        window.versionFrom = static_cast<int>(v);
        window.versionTo = to;
        if (ui::Label* label = window.title.get()) label->SetText("NEW VERSION " + record->shownVersion);
        if (ui::Label* label = window.whatsNew.get()) label->SetText(record->whatsNew);
        return;
    }
    window.SetShown(false);
}

void NewVersionWindow::OnClosePressed() {
    if (versionFrom >= versionTo) {
        SetShown(false);
        return;
    }
    Show(versionFrom + 1, versionTo);
}

}  // namespace KestruneTools::ECSGame::DataMigration
