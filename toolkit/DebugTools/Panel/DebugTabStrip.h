#pragma once
// A row of tab buttons over pages: the debug panel's own tab strip and the config tab's
// sub-tabs. Each tab has a title and a page object; showing a tab activates its page and
// deactivates every other page (a page that is gone is skipped). The panel's view draws the
// titles and calls SetShownTab on a press.
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/DebugTools/Panel/DebugControl.h"

#include <string>
#include <vector>

namespace KestruneTools {

class DebugTabStrip : public DebugControl {
public:
    DebugTabStrip() : DebugControl(Kind::TabStrip, {}) {}

    int startTabInd = 0;
    engine::Event<int> onTabShown;  // after a tab was shown, with its index

    void AddTab(std::string title, engine::SceneObject* page) {
        titles_.push_back(std::move(title));
        pages_.emplace_back(page);
    }
    void Clear() {
        titles_.clear();
        pages_.clear();
        shown_ = -1;
    }

    int count() const { return static_cast<int>(titles_.size()); }
    const std::string& title(int index) const { return titles_.at(static_cast<std::size_t>(index)); }
    engine::SceneObject* page(int index) const { return pages_.at(static_cast<std::size_t>(index)).get(); }
    // The shown tab, -1 before any was shown.
    int shownTab() const { return shown_; }

    // An index outside the tabs is ignored (nothing changes).
    void SetShownTab(int index) {
        if (index < 0 || index >= count()) return;
        shown_ = index;
        for (int i = 0; i < count(); ++i)
            if (engine::SceneObject* p = pages_[static_cast<std::size_t>(i)].get(); p && i != index) p->SetActive(false);
        if (engine::SceneObject* p = pages_[static_cast<std::size_t>(index)].get()) p->SetActive(true);
        onTabShown.Invoke(index);
    }

private:
    std::vector<std::string> titles_;
    std::vector<engine::Ref<engine::SceneObject>> pages_;
    int shown_ = -1;
};

}  // namespace KestruneTools
