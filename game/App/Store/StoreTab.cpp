/*
 * Ties a tab button to its page: creation wires the button and builds the cells, a press only
 * raises an event, and Show then switches the looks and the page together.
 */
#include "game/App/Store/StoreTab.h"

#include "platform/base/Log.h"

namespace Brodix {

void StoreTab::Awake() {
    if (_tabButton) _tabButton->onClick.Add(engine::Ref<StoreTab>(this), [this] { OnTabButtonPressed(); });
    _contents = gameObject().GetComponent<TabContents>();
    if (!_contents) {
        engine::Log::Error("tab {0} has no page", gameObject().name());
        return;
    }
    _contents->LoadItems();
}

void StoreTab::Show(bool show) {
    Selected = show;
    if (_tabActive) _tabActive->SetActive(show);
    if (_tabInactive) _tabInactive->SetActive(!show);
    // Comparing first spares the page a repeated call when its state already matches.
    if (_contents && _contents->Shown != show) _contents->Show(show);
}

void StoreTab::OnTabButtonPressed() {
    if (Selected) return;
    TabPressed.Invoke(*this);
}

void StoreTab::Init() {
    if (_contents) _contents->LoadItems();
}

}  // namespace Brodix
