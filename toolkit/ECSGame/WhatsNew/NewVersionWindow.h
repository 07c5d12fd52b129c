#pragma once
// Pages through the news of every data version after `from` up to `to`, one version per page,
// using the version and news texts of the migration settings. Show(from, to) skips versions
// without news (or without a record) and hides the window once `from` reaches `to`; closing
// the window shows the next page. The window is taken once from the window manager with the
// settings' template (exactly this class) and kept in instance().
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::DataMigration {

class NewVersionWindow : public UI::Window {
public:
    // Values of the template; either may be absent.
    engine::Ref<ui::Label> title;
    engine::Ref<ui::Label> whatsNew;

    // State.
    int versionFrom = 0;
    int versionTo = 0;

    static NewVersionWindow* instance() { return instance_.get(); }
    static void Show(int versionFrom, int versionTo);
    void OnClosePressed() override;

private:
    inline static engine::Ref<NewVersionWindow> instance_;

    BOOST_DESCRIBE_CLASS(NewVersionWindow, (UI::Window), (title, whatsNew), (), ())
};

}  // namespace KestruneTools::ECSGame::DataMigration
