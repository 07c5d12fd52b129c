#pragma once
// Delivering one event to the components of an object that handle it (enabled components on
// an object active in the hierarchy, in component order). A handler that throws is logged as
// an error and the others still run.
//   ui::ExecuteEvents::ExecuteHierarchy<ui::IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(data); });
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"

#include <exception>
#include <vector>

namespace ui {

class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(const engine::SceneObject& o) {
        if (!o.activeInHierarchy()) return false;
        for (int i = 0; i < o.componentCount(); ++i) {
            engine::Component* c = o.GetComponentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
        }
        return false;
    }

    // Calls `f` on every handler of `o`; false when it has none. Null objects have none.
    template <class H, class F>
    static bool Execute(engine::SceneObject* o, F&& f) {
        if (!o || !o->activeInHierarchy()) return false;
        std::vector<H*> handlers;
        for (int i = 0; i < o->componentCount(); ++i) {
            engine::Component* c = o->GetComponentAt(i);
            if (!c->isActiveAndEnabled()) continue;
            if (H* h = dynamic_cast<H*>(c)) handlers.push_back(h);
        }
        for (H* h : handlers) {
            try {
                f(*h);
            } catch (const std::exception& ex) {
                engine::Log::Error("exception in a UI event handler on '{0}': {1}", o->name(), ex.what());
            } catch (...) {
                engine::Log::Error("unknown exception in a UI event handler on '{0}'", o->name());
            }
        }
        return !handlers.empty();
    }

    // The object or its nearest parent that handles H; null when none does.
    template <class H>
    static engine::SceneObject* GetEventHandler(engine::SceneObject* o) {
        for (engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    // Execute on GetEventHandler<H>(o); returns the object that handled it, or null.
    template <class H, class F>
    static engine::SceneObject* ExecuteHierarchy(engine::SceneObject* o, F&& f) {
        engine::SceneObject* handler = GetEventHandler<H>(o);
        if (handler) Execute<H>(handler, f);
        return handler;
    }
};

}  // namespace ui
