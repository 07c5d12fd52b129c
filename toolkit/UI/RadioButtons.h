#pragma once
// At most one of a list of toggles on. onToggleInd is the index of the toggle that is on, -1
// for none; setting it in code turns exactly that toggle on (all off for -1) and raises
// nothing. A hand on a toggle: switching another one on makes it the index, switching the
// current one off leaves none on (-1); either raises onToggleIndChanged with the new index.
// The start index (startInd, -1: none) is applied once, at creation or at the first use,
// before the toggles are listened to, so it raises nothing. An index outside -1 .. count - 1
// is logged as an error and taken as -1.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace ui {
class Toggle;
}

namespace KestruneTools::UI {

class RadioButtons : public engine::Component {
public:
    // Values of the template.
    std::vector<engine::Ref<ui::Toggle>> toggles;
    int startInd = -1;

    // Events.
    engine::Event<int> onToggleIndChanged;

    int onToggleInd();
    void SetOnToggleInd(int value);
    // What a toggle's change does (ignored while this component sets the toggles itself).
    void OnToggleChanged(int ind, bool isOn);
    void InitIfNeeded();

protected:
    void Awake() override { InitIfNeeded(); }

private:
    int onToggleInd_ = -1;
    bool programChange = false;
    bool inited = false;
    bool initing = false;

    BOOST_DESCRIBE_CLASS(RadioButtons, (engine::Component), (toggles, startInd), (), ())
};

}  // namespace KestruneTools::UI
