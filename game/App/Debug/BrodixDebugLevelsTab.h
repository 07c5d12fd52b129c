#pragma once
// The "Bonus Levels" tab of the debug panel: for each bonus level sequence of the levels view
// (every kind but Regular, in the view's order) a header naming the kind (e.g. Bonus_Harder)
// followed by one button per template, "<i>. <template name>" counting from 0, that shows that
// bonus level from the menu (BrodixLevelsController::DebugChangeLocation(kind, i)).
// The list is built once, when the item is created, and does not follow later changes of the
// sequences; without a levels view it is empty. Both templates stay hidden.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugPanelItemView.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixDebugLevelsTab : public KestruneTools::DebugPanelItemView {
public:
    WhereToShow whereToShow() const override { return {"Bonus Levels", "Bonus Levels"}; }
    float sortPriority() const override { return -1.0f; }

    KestruneTools::DebugButton* buttonTemplate = nullptr;
    KestruneTools::DebugLabel* _headerTemplate = nullptr;

    BOOST_DESCRIBE_CLASS(BrodixDebugLevelsTab, (), (), (), ())

protected:
    void AwakePlaying() override;
};

}  // namespace Brodix
