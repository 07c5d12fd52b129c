/*
 * Ties a setter to the theme event: Init shows the current theme and subscribes, OnDestroy
 * unsubscribes.
 */
#include "toolkit/HcUtils/Themes/ThemeSetter.h"

#include "toolkit/HcUtils/Themes/ThemeSet.h"

namespace HcUtils {

void ThemeSetter::Init() {
    SetTheme(ThemeSet::activeSet());
    // Init is public and may run again; this check prevents a second subscription, which would
    // apply each change twice.
    if (!subscription_.valid())
        subscription_ = ThemeSet::ThemeSetChanged().Add(engine::Ref<ThemeSetter>(this), [this](int ind) { OnThemeChanged(ind); });
}

void ThemeSetter::UpdateView() { SetTheme(ThemeSet::activeSet()); }

void ThemeSetter::OnDestroy() {
    if (subscription_.valid()) ThemeSet::ThemeSetChanged().Remove(subscription_);
    subscription_ = {};
}

void ThemeSetter::ReportIndex(int ind, std::size_t count, const char* what) const {
    engine::Log::Error("theme setter on {0}: theme {1} is outside its {2} {3}", name(), ind, count, what);
}

}  // namespace HcUtils
