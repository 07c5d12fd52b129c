#pragma once
// The window manager: a UI object whose children are the windows it can show. The last
// manager created or enabled is Windows::instance(). It keeps `windows`, every window it knows
// in order: first the windows found among its children at creation (inactive ones included,
// in hierarchy order), then the copies it instantiated from templates, appended. Entries are
// never removed; a listed window that has been destroyed is skipped.
//
// Orientation: a window whose `orientation` does not fit the screen (portrait while the screen
// is taller than wide, landscape otherwise) is invisible to every lookup.
//
// After all per-frame work (LateUpdate) the manager records whether anything was shown
// (nothingShownAfterLoop) and switches the back panel (`backParent`) on exactly while
// backShown(); both reflect the state at that pass, so a window opened and closed within one
// frame leaves no trace in them.
//
// One copy per template: when a lookup with a template finds no fitting window but the manager
// already holds a live copy made from that same template (a window of the other orientation),
// that copy is returned again; a template is instantiated anew only when no copy of it lives.
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"
#include "toolkit/UI/Window.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace KestruneTools::UI {

class Windows : public ComponentHasInstance<Windows> {
public:
    // Values of the template.
    std::vector<engine::Ref<Window>> windows;    // see above; filled at creation, appended by Get<T>
    bool fillParentRect = true;                  // at creation stretch the own rectangle over the parent
    engine::Ref<engine::SceneObject> backParent;  // the back panel behind the windows; may be absent

    // First listed window whose object's name equals `name` exactly and that fits the
    // orientation. Null when none (logged without a manager).
    static Window* Get(std::string_view name);
    // First listed window of class T (exactly T unless `inheritance`, then T or derived) that
    // fits the orientation. Otherwise, with a template: the live copy of that template made
    // earlier, else a new copy under the manager (keeping the template's active flag; its
    // orientation is not compared), appended and returned. Null when nothing matches or there
    // is no manager (logged), or when the template's top object carries no such window
    // (logged; the copy is removed).
    template <class T>
    static T* Get(const engine::TemplateAsset& windowTemplate, bool inheritance);

    // Some listed window is shown (false without a manager).
    static bool anyShown();
    static void CloseAll() { CloseAllBut(nullptr); }
    // Every listed window that is shown and is not `exception` gets SetShown(false), in list
    // order. Nothing without a manager.
    static void CloseAllBut(const Window* exception);

    static bool nothingShownAfterLoop() { return nothingShownAfterLoop_; }
    static void SetNothingShownAfterLoop(bool value) { nothingShownAfterLoop_ = value; }
    // nothingShownAfterLoop and nothing shown now (anyShown is not asked when the flag is false).
    static bool inputNotBlocked() { return nothingShownAfterLoop_ && !anyShown(); }

    // The screen is taller than it is wide (a square screen counts as landscape).
    static bool portrait();
    static WindowOrientation screenOrientation();
    static bool OrientationOk(const Window& w);

    // Whether the back panel should show; the base: anyShown(). The game keeps it hidden.
    virtual bool backShown() const;
    // Activates or deactivates backParent when it is set.
    virtual void ShowBack(bool show);

    // Logs that no window of `type` was there to `action` (show, ask, ...).
    static void ReportMissing(const std::type_info& type, std::string_view action);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    using ClassTest = bool (*)(const Window&);
    template <class T>
    static bool IsExactly(const Window& w) {
        return typeid(w) == typeid(T);
    }
    template <class T>
    static bool IsKindOf(const Window& w) {
        return dynamic_cast<const T*>(&w) != nullptr;
    }
    // Get<T> without the class: `fits` tells whether a window is of the wanted class.
    static Window* Find(const engine::TemplateAsset& windowTemplate, ClassTest fits, const std::type_info& type);
    Window* CopyOf(const engine::TemplateAsset& windowTemplate, ClassTest fits) const;
    Window* Instantiate(const engine::TemplateAsset& windowTemplate, ClassTest fits, const std::type_info& type);

    // The copies made from templates, by template (a template stays alive while listed here).
    std::vector<std::pair<engine::TemplateAsset, engine::Ref<Window>>> copies_;

    inline static bool nothingShownAfterLoop_ = false;

    BOOST_DESCRIBE_CLASS(Windows, (), (windows, fillParentRect, backParent), (), ())
};

template <class T>
T* Windows::Get(const engine::TemplateAsset& windowTemplate, bool inheritance) {
    static_assert(std::is_base_of_v<Window, T>, "windows derive from Window");
    Window* found = Find(windowTemplate, inheritance ? &IsKindOf<T> : &IsExactly<T>, typeid(T));
    return static_cast<T*>(found);
}

}  // namespace KestruneTools::UI

// Window's lookups, defined here where the manager is complete.
namespace KestruneTools::UI {

template <class T>
T* Window::Get() {
    return Windows::Get<T>(nullptr, false);
}

template <class T>
T* Window::Show(const engine::TemplateAsset& windowTemplate) {
    T* window = Windows::Get<T>(windowTemplate, true);
    if (!window) {
        Windows::ReportMissing(typeid(T), "show");
        return nullptr;
    }
    window->SetShown(true);
    return window;
}

template <class T>
void Window::ShowWithDelay(std::function<float(T&)> getDelay) {
    T* window = Windows::Get<T>(nullptr, true);
    std::function<float(Window&)> erased;
    if (getDelay) erased = [getDelay](Window& w) { return getDelay(static_cast<T&>(w)); };
    ShowWithDelayFound(window, std::move(erased), typeid(T));
}

template <class T>
void Window::ShowWithDelay(float delay) {
    ShowWithDelay<T>(std::function<float(T&)>([delay](T&) { return delay; }));
}

}  // namespace KestruneTools::UI
