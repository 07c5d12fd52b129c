/*
 * Turns off the enabled components of the loaded scenes, except those that must keep working, and
 * remembers exactly which ones, so that a second button can turn them on again. The remembered
 * list also decides which of the two buttons shows, so UpdateButtons has to follow each change of
 * it.
 */
#include "toolkit/DebugTools/Performance/Views/DebugComponentsPerformance.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/DebugTools/Panel/DebugPanel.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace KestruneTools::DebugTools {
namespace {

// Compared with the start of the dotted type name. The closing dot limits an entry to that
// namespace; the last entry has none, so it matches longer names as well.
constexpr const char* kKeptPrefixes[] = {"engine.", "render.", "physics.", "ui.", "tween.", "ecs.", "services.",
                                         "KestruneTools.DebugTools"};

}  // namespace

void DebugComponentsPerformance::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    disableButton = &owner.AddControl<DebugButton>("Disable all components");
    enableButton = &owner.AddControl<DebugButton>("Enable all components");
    disableButton->onClick.Add([this] { DisableAll(); });
    enableButton->onClick.Add([this] { EnableAll(); });
    UpdateButtons();
}

void DebugComponentsPerformance::UpdateButtons() {
    disableButton->visible = disabled.empty();
    enableButton->visible = !disabled.empty();
}

std::string DebugComponentsPerformance::FullTypeName(const engine::Component& c) {
    if (const engine::ComponentType* t = engine::ComponentTypes::Of(c); t && t->type) {
        std::string name = t->type->FullName();
        if (!name.empty()) return name;
    }
    int status = 0;
    // The demangler allocates the text with malloc, hence std::free. If it fails, the raw type
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(c).name();
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Turns "a::b::C" into "a.b.C", the form the kept prefixes are written in.
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

bool DebugComponentsPerformance::IsKept(const engine::Component& c) const {
    if (dynamic_cast<const ui::EventSystem*>(&c)) return true;
    // Everything at or below the panel is kept, or the button that enables the components again
    // could stop working. Without a panel only the components on the owner's own object are kept.
    const DebugPanel* panel = owner() ? owner()->gameObject().GetComponentInParent<DebugPanel>() : nullptr;
    if (panel) {
        for (const engine::Transform* t = &c.transform(); t; t = t->parent())
            if (t == &panel->transform()) return true;
    } else if (owner() && &c.gameObject() == &owner()->gameObject()) {
        return true;
    }
    const std::string name = FullTypeName(c);
    for (const char* prefix : kKeptPrefixes)
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

void DebugComponentsPerformance::DisableAll() {
    disabled.clear();
    for (engine::Scene* scene : engine::SceneManager::loadedScenes())
        for (engine::SceneObject* root : scene->rootObjects())
            for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(true)) {
                // Components that were already off are not remembered, so EnableAll leaves them
                // off.
                if (c->IsDestroying() || !c->enabled() || IsKept(*c)) continue;
                c->SetEnabled(false);
                disabled.emplace_back(c);
            }
    UpdateButtons();
}

void DebugComponentsPerformance::EnableAll() {
    // Components destroyed in the meantime give null and are skipped.
    for (auto& c : disabled)
        if (engine::Component* live = c.get()) live->SetEnabled(true);
    disabled.clear();
    UpdateButtons();
}

}  // namespace KestruneTools::DebugTools
