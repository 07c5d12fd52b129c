/*
 * Makes the mode's component classes known by name, after the regular sewing classes, two of which
 * serve as bases here.
 */
#include "game/Sewing/SewChain/SewChainRegistration.h"

#include "game/Sewing/SewChain/HoleLighter.h"
#include "game/Sewing/SewChain/SewChainCamera.h"
#include "game/Sewing/SewChain/SewChainManager.h"
#include "game/Sewing/SewChain/SewChainThreadLineRenderer.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/SewingRegistration.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Sewing {

void RegisterSewChainTypes(reflect::Registry& registry) {
    RegisterSewingTypes(registry);
    // The manager's name stands for the whole group: it goes in first and the others follow in the
    // same call, so a repeated call ends here.
    if (engine::ComponentTypes::Find("Sewing.SewChainManager")) return;
    engine::RegisterComponent<SewChainManager>(registry, "Sewing.SewChainManager").Base<SewingManager>();
    engine::RegisterComponent<HoleLighter>(registry, "Sewing.HoleLighter");
    engine::RegisterComponent<SewChainThreadLineRenderer>(registry, "Sewing.SewChainThreadLineRenderer")
        .Base<SewingThreadLineRenderer>();
    engine::RegisterComponent<SewChainCamera>(registry, "Sewing.SewChainCamera");
}

}  // namespace Sewing
