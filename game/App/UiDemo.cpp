/*
 * Assembles the demo from templates: types are registered, an event system is added if none is
 * current, then the window is placed and its scroll content filled with numbered cells.
 */
#include "game/App/UiDemo.h"

#include "game/App/GameRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Label.h"

#include <fmt/format.h>

namespace Brodix {

namespace {

engine::SceneObject* Place(const char* name, engine::Transform* parent = nullptr) {
    const auto source = engine::Resources::LoadTemplate(name);
    if (!source) {
        engine::Log::Error("no template {0}", name);
        return nullptr;
    }
    return engine::Instantiate(source, parent);
}

}  // namespace

engine::SceneObject* UiDemo::Build() {
    // Comes before the first template is loaded, because templates refer to component types that
    // the registry must already know.
    RegisterGameTypes(reflect::Registry::Default());
    if (!ui::EventSystem::current()) Place("templates/ui/EventSystem");
    engine::SceneObject* demo = Place("templates/ui/UiDemo");
    engine::Transform* content = demo ? demo->transform().Find("Window/Tabs/Pages/Toys/Scroll/Viewport/Content") : nullptr;
    if (!content) {
        // Place logs a missing template itself, so only a window without the expected path is
        // reported here.
        if (demo) engine::Log::Error("the demo window has no scroll content");
        return demo;
    }
    // Counts from 1 with the limit included, so the labels read Cell 1 to Cell 30.
    for (int i = 1; i <= kCells; ++i) {
        engine::SceneObject* cell = Place("templates/ui/DemoCell", content);
        engine::Transform* text = cell ? cell->transform().Find("Text") : nullptr;
        if (auto* label = text ? text->gameObject().GetComponent<ui::Label>() : nullptr)
            label->SetText(fmt::format("Cell {0}", i));
    }
    return demo;
}

}  // namespace Brodix
