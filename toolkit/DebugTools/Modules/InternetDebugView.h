#pragma once
// The "internet" item of the "common" tab: the simulated network delay of the toolkit's debug
// network simulation (KRTSettings.simulatedInternetDelay, seconds). Every keystroke that leaves
// a number stores it at once; other text (an empty field, a lone sign, "nan") keeps the last
// stored delay. Each showing shows the stored delay.
#include "toolkit/DebugTools/Panel/DebugInputField.h"
#include "toolkit/DebugTools/Panel/DebugPanelItemView.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class InternetDebugView : public DebugPanelItemView {
public:
    WhereToShow whereToShow() const override { return {"common", "internet"}; }

    DebugInputField* input = nullptr;

    BOOST_DESCRIBE_CLASS(InternetDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
};

}  // namespace KestruneTools
