/*
 * Keeps the theme index in a static and announces changes through one shared event, which is built
 * on first use.
 */
#include "toolkit/HcUtils/Themes/ThemeSet.h"

#include "platform/base/Log.h"
#include "toolkit/core/Utils/RandomUtils.h"

namespace HcUtils {

engine::Event<int>& ThemeSet::ThemeSetChanged() {
    static engine::Event<int> changed;
    return changed;
}

void ThemeSet::Awake() {
    ComponentHasInstance<ThemeSet>::Awake();
    ThemeSetChanged().Add(engine::Ref<ThemeSet>(this), [this](int ind) { OnThemeChanged(ind); });
    ActivateSet(startSet);
}

void ThemeSet::ActivateSet(int index) {
    if (index < 0) {
        if (setsCount <= 0) {
            engine::Log::Error("ThemeSet on {0}: setsCount {1} leaves no theme to pick; theme 0 is used", name(),
                               setsCount);
            index = 0;
        } else {
            // With setsCount 5 the bounds passed are 0 and 4.
            index = KestruneTools::Utils::Random(0, setsCount - 1);
        }
    }
    // Stored before the event goes out, so a listener that reads activeSet already gets the new
    // index.
    activeSet_ = index;
    ThemeSetChanged().Invoke(index);
}

}  // namespace HcUtils
