// One fuzz input: a template text (a level, a window, a scene) with the game's components
// registered and the shipped content as the resource root. Parsing ends in a template or none
// (logged); building it, copying the built tree through its description and destroying both
// only log what does not fit.
#include "game/Sewing/SewingRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/Scene.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Scene/Template.h"
#include "platform/reflect/Registry.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

struct Setup {
    engine::Engine* eng;
    Setup() {
        engine::Log::SetEcho(false);
        Sewing::RegisterSewingTypes(reflect::Registry::Default());
        eng = new engine::Engine;  // kept to the end of the process
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    (void)setup;
    auto source = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!source) return 0;
    if (source->isScene()) {
        engine::Scene scene("Fuzz", 1000);
        engine::InstantiateScene(*source, scene);
        return 0;
    }
    engine::SceneObject* top = engine::Instantiate(*source);
    if (!top) return 0;
    engine::SceneObject& copy = engine::Instantiate(*top);
    engine::DestroyImmediate(&copy);
    engine::DestroyImmediate(top);
    return 0;
}
