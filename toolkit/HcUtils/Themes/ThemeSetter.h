#pragma once
// Base of the components that show one entry of a per-theme list (a colour, a sprite, a
// material...) on their object. Before its first frame a setter runs Init: the subclass's
// look-ups, then SetTheme(activeSet) and a subscription to ThemeSet::ThemeSetChanged that
// lasts until the setter is destroyed. A theme index outside a setter's list is logged as an
// error and changes nothing (the other setters still follow the change).
//   class CameraThemeSetter : public ThemeSetter { void SetTheme(int ind) override; ... };
#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace HcUtils {

class ThemeSetter : public engine::Component {
public:
    // Subclasses look up their targets, then call the base's Init.
    virtual void Init();
    virtual void SetTheme(int ind) = 0;
    // SetTheme(activeSet).
    void UpdateView();
    void OnThemeChanged(int ind) { SetTheme(ind); }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

    // Entry `ind` of `list`; null (logged as an error naming `what`) when out of range.
    template <class T>
    const T* Entry(const std::vector<T>& list, int ind, const char* what) const {
        if (ind >= 0 && static_cast<std::size_t>(ind) < list.size()) return &list[static_cast<std::size_t>(ind)];
        ReportIndex(ind, list.size(), what);
        return nullptr;
    }

private:
    void ReportIndex(int ind, std::size_t count, const char* what) const;

    engine::EventHandle subscription_;

    BOOST_DESCRIBE_CLASS(ThemeSetter, (engine::Component), (), (), ())
};

}  // namespace HcUtils
