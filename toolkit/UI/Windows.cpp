/*
 * Keeps the list of known windows and answers lookups and closing requests against it. A typed
 * lookup walks the list first, then reuses a live copy of the given template, and instantiates one
 * only when both fail; the new copy joins both windows and copies_, so later lookups can find it.
 * LateUpdate samples whether something is shown and drives the back panel. Lookups log a missing
 * manager, while anyShown and CloseAllBut pass over it silently.
 */
#include "toolkit/UI/Windows.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/ui/Core/RectTransform.h"
#include "toolkit/UI/FillParentRect.h"
#include "toolkit/core/Reflection/TypeNameUtils.h"

#include <string>

namespace KestruneTools::UI {
namespace {

// Logs the absence with the operation that wanted the manager; callers still have to test the
// result for null.
Windows* Manager(std::string_view what) {
    Windows* m = Windows::instance();
    if (!m) engine::Log::Error("Windows: {0} needs a window manager, and none exists", what);
    return m;
}

}  // namespace

void Windows::Awake() {
    ComponentHasInstance<Windows>::Awake();
    // The list is rebuilt from the hierarchy, so entries preset in the template do not survive
    // creation.
    windows.clear();
    for (Window* w : gameObject().GetComponentsInChildren<Window>(true)) windows.emplace_back(w);
    if (fillParentRect) {
        if (auto* rect = GetComponent<ui::RectTransform>()) FillParentRect::Fill(*rect);
    }
}

void Windows::LateUpdate() {
    // When a window shown at the last pass closes mid-frame, the flag stays false until this line
    // runs again, so inputNotBlocked() holds input back for the rest of that frame.
    nothingShownAfterLoop_ = !anyShown();
    ShowBack(backShown());
}

Window* Windows::Get(std::string_view name) {
    Windows* m = Manager("a lookup by name");
    if (!m) return nullptr;
    for (const auto& ref : m->windows) {
        Window* w = ref.get();
        if (w && w->gameObject().name() == name && OrientationOk(*w)) return w;
    }
    return nullptr;
}

Window* Windows::Find(const engine::TemplateAsset& windowTemplate, ClassTest fits, const std::type_info& type) {
    Windows* m = Manager("a window lookup");
    if (!m) return nullptr;
    for (const auto& ref : m->windows) {
        Window* w = ref.get();
        if (w && OrientationOk(*w) && fits(*w)) return w;
    }
    if (!windowTemplate) return nullptr;
    // Reached, for example, when a portrait copy exists and the screen is now landscape: the loop
    // above skipped it, and returning it here avoids a second instance.
    if (Window* copy = m->CopyOf(windowTemplate, fits)) return copy;
    return m->Instantiate(windowTemplate, fits, type);
}

Window* Windows::CopyOf(const engine::TemplateAsset& windowTemplate, ClassTest fits) const {
    // Searches the newest copy first. A copy must also pass the class test, so the same template
    // asked for under a class its copy does not match is instantiated again.
    for (auto it = copies_.rbegin(); it != copies_.rend(); ++it) {
        Window* w = it->second.get();
        if (it->first == windowTemplate && w && !w->IsDestroying() && fits(*w)) return w;
    }
    return nullptr;
}

Window* Windows::Instantiate(const engine::TemplateAsset& windowTemplate, ClassTest fits, const std::type_info& type) {
    engine::SceneObject* object = engine::Instantiate(windowTemplate, &transform());
    if (!object) return nullptr;  // logged by Instantiate
    Window* window = nullptr;
    // Only the top object's own components are searched, and the first window that fits wins.
    for (Window* w : object->GetComponents<Window>()) {
        if (fits(*w)) {
            window = w;
            break;
        }
    }
    if (!window) {
        engine::Log::Error("Windows: the template \"{0}\" holds no {1} on its top object; nothing is shown",
                           windowTemplate->name(), Utils::SimpleClassName(type));
        // Destroyed before being added, so neither windows nor copies_ gets an entry for it.
        engine::Destroy(object);
        return nullptr;
    }
    windows.emplace_back(window);
    copies_.emplace_back(windowTemplate, engine::Ref<Window>(window));
    return window;
}

bool Windows::anyShown() {
    Windows* m = instance();
    if (!m) return false;
    for (const auto& ref : m->windows) {
        if (Window* w = ref.get(); w && w->shown()) return true;
    }
    return false;
}

void Windows::CloseAllBut(const Window* exception) {
    Windows* m = instance();
    if (!m) return;
    // A copy: hiding a window may run code that lists more windows.
    const std::vector<engine::Ref<Window>> listed = m->windows;
    for (const auto& ref : listed) {
        Window* w = ref.get();
        // The shown() test is made at this window's turn, so one already hidden by an earlier
        // window's SetShown is not hidden twice.
        if (w && w != exception && w->shown()) w->SetShown(false);
    }
}

bool Windows::portrait() {
    const engine::ScreenInfo s = engine::Application::screen();
    return s.width < s.height;
}

WindowOrientation Windows::screenOrientation() {
    return portrait() ? WindowOrientation::Portrait : WindowOrientation::Landscape;
}

bool Windows::OrientationOk(const Window& w) {
    switch (w.orientation) {
        case WindowOrientation::Both: return true;
        case WindowOrientation::Portrait: return portrait();
        case WindowOrientation::Landscape: return !portrait();
    }
    // Reached only when the stored value is none of the three enumerators; such a window fits no
    // screen.
    return false;
}

bool Windows::backShown() const { return anyShown(); }

void Windows::ShowBack(bool show) {
    if (engine::SceneObject* back = backParent.get()) back->SetActive(show);
}

void Windows::ReportMissing(const std::type_info& type, std::string_view action) {
    engine::Log::Error("Windows: no {0} to {1}", Utils::SimpleClassName(type), action);
}

}  // namespace KestruneTools::UI
