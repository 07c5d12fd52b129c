/*
 * Wraps a handler in a lambda that catches what it throws, and adds that lambda to the button's
 * click event together with its owner.
 */
#include "toolkit/UI/ButtonClicks.h"

#include "platform/base/Log.h"
#include "platform/ui/Widgets/Button.h"

#include <exception>
#include <string>

namespace KestruneTools::UI {

engine::EventHandle ButtonClicks::Bind(ui::Button& button, engine::Component& owner, std::function<void()> handler) {
    // An empty std::function would throw on each click, so nothing is added and a default handle
    // is returned.
    if (!handler) return {};
    engine::Ref<engine::Component> ownerRef(&owner);
    return button.onClick.Add(ownerRef, [ownerRef, handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& e) {
            // The handler may have destroyed its own owner before throwing, so the reference is
            // tested before the name is read.
            const std::string who = ownerRef ? ownerRef->name() : std::string("a destroyed object");
            engine::Log::Error("button handler of {0} failed: {1}", who, e.what());
        } catch (...) {
            const std::string who = ownerRef ? ownerRef->name() : std::string("a destroyed object");
            engine::Log::Error("button handler of {0} failed with an unknown exception", who);
        }
    });
}

}  // namespace KestruneTools::UI
