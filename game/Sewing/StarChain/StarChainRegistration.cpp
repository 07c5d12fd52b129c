/*
 * Makes the dot-to-dot components known by name to the registry and the component table, after the
 * sewing types they derive from.
 */
#include "game/Sewing/StarChain/StarChainRegistration.h"

#include "game/Sewing/SewingRegistration.h"
#include "game/Sewing/StarChain/StarChainCamera.h"
#include "game/Sewing/StarChain/StarChainHole.h"
#include "game/Sewing/StarChain/StarChainImage.h"
#include "game/Sewing/StarChain/StarChainLinePainter.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "game/Sewing/StarChain/StarChainNeedle.h"
#include "game/Sewing/StarChain/StarChainThreadLineRenderer.h"
#include "game/Sewing/StarChain/StarChainThreadSpine.h"
#include "game/Sewing/StarChain/StarsGenerator.h"
#include "game/Sewing/StarChain/WorldLabel.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace Sewing {

void RegisterStarChainTypes(reflect::Registry& registry) {
    // Runs before the test below, on repeated calls too: the Base links further down refer to
    // sewing types, which must be registered by then.
    RegisterSewingTypes(registry);
    // This one name stands for the whole group: once it is found, nothing below runs again. It
    // must stay equal to the name registered for the manager below, or a second call would
    // register every type twice.
    if (engine::ComponentTypes::Find("Sewing.StarChainManager")) return;
    // Base names the parent type of a component; a new component that extends a sewing type needs
    // that link as well.
    engine::RegisterComponent<WorldLabel>(registry, "Sewing.WorldLabel").Base<render::Renderer>();
    engine::RegisterComponent<StarChainHole>(registry, "Sewing.StarChainHole").Base<SewingHole>();
    engine::RegisterComponent<StarChainImage>(registry, "Sewing.StarChainImage");
    engine::RegisterComponent<StarChainCamera>(registry, "Sewing.StarChainCamera");
    engine::RegisterComponent<StarChainNeedle>(registry, "Sewing.StarChainNeedle").Base<SewingNeedle1>();
    engine::RegisterComponent<StarChainManager>(registry, "Sewing.StarChainManager").Base<SewingManager>();
    engine::RegisterComponent<StarChainLinePainter>(registry, "Sewing.StarChainLinePainter").Base<SewingLinePainter>();
    engine::RegisterComponent<StarChainThreadSpine>(registry, "Sewing.StarChainThreadSpine").Base<SewingThreadSpine>();
    engine::RegisterComponent<StarChainThreadLineRenderer>(registry, "Sewing.StarChainThreadLineRenderer")
        .Base<SewingThreadLineRenderer>();
    engine::RegisterComponent<StarsGenerator>(registry, "Sewing.StarsGenerator");
}

}  // namespace Sewing
