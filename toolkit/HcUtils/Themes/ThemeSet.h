#pragma once
// Chooses the colour-and-look theme of the run: at creation it publishes itself, listens to
// ThemeSetChanged (so a change raised from anywhere updates activeSet) and activates
// `startSet` (-1: a random one of `setsCount`). ThemeSetter components on scene objects show
// the theme in force when they start and follow every later change. `activeSet` is static: it
// outlives the theme set and is 0 until one has chosen; it is not saved.
//   HcUtils::ThemeSet::ThemeSetChanged().Invoke(3);   // every setter shows theme 3
#include "platform/engine/Scene/Event.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace HcUtils {

class ThemeSet : public KestruneTools::ComponentHasInstance<ThemeSet> {
public:
    // Raised with the new theme index.
    static engine::Event<int>& ThemeSetChanged();
    static int activeSet() { return activeSet_; }
    static void SetActiveSet(int index) { activeSet_ = index; }

    // Values of the template.
    int startSet = -1;  // negative: random
    int setsCount = 5;

    // A negative index becomes a random one in 0..setsCount - 1; activeSet = index; then
    // ThemeSetChanged(index).
    void ActivateSet(int index);
    void OnThemeChanged(int ind) { activeSet_ = ind; }

protected:
    void Awake() override;

private:
    inline static int activeSet_ = 0;

    BOOST_DESCRIBE_CLASS(ThemeSet, (), (startSet, setsCount), (), ())
};

}  // namespace HcUtils
