#pragma once
// The "ECS_LOCATIONS" item of the "ECS" tab (priority 5, after the tab's other items): one
// button per designed location of the game root's locations controller, labelled
// "<i + 1>. <template name>" (the published locations view's name of template i), that jumps
// there through the controller's DebugChangeLocation(i). `buttonTemplate` is the first button.
//
// Refresh (on every showing and after each jump): button i is usable exactly when i is not the
// current location index, so with an index past the designed locations every button is.
// Without a game root, a locations controller or a locations view there are no buttons (and
// nothing is logged: a game without locations simply has none).
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace KestruneTools {

class LocationsDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "ECS_LOCATIONS"; }
    std::string tab() const override { return "ECS"; }
    float sortPriority() const override { return 5.0f; }

    DebugButton* buttonTemplate = nullptr;
    std::vector<DebugButton*> buttons;

    void Refresh();

    BOOST_DESCRIBE_CLASS(LocationsDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
};

}  // namespace KestruneTools
