/*
 * Registers the four nails components after the regular sewing ones, which have to come first
 * because three of the four name a sewing type as their base.
 */
#include "game/Sewing/Nails/NailsRegistration.h"

#include "game/Sewing/Nails/SewingNailsLineRenderer.h"
#include "game/Sewing/Nails/SewingNailsManager.h"
#include "game/Sewing/Nails/SewingNailsNail.h"
#include "game/Sewing/Nails/SewingNailsThreadSpine.h"
#include "game/Sewing/SewingRegistration.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace PointNumbers {

void RegisterNailsTypes(reflect::Registry& registry) {
    Sewing::RegisterSewingTypes(registry);
    // Finding the nail type stands for all four, since they are registered together, so a repeated
    // call adds nothing.
    if (engine::ComponentTypes::Find("PointNumbers.SewingNailsNail")) return;
    engine::RegisterComponent<SewingNailsNail>(registry, "PointNumbers.SewingNailsNail");
    // The base link ties the nails manager to the regular manager's registered type; the spine and
    // renderer below do the same.
    engine::RegisterComponent<Sewing::SewingNailsManager>(registry, "Sewing.SewingNailsManager")
        .Base<Sewing::SewingManager>();
    engine::RegisterComponent<SewingNailsThreadSpine>(registry, "PointNumbers.SewingNailsThreadSpine")
        .Base<Sewing::SewingThreadSpine>();
    engine::RegisterComponent<SewingNailsLineRenderer>(registry, "PointNumbers.SewingNailsLineRenderer")
        .Base<Sewing::SewingThreadLineRenderer>();
}

}  // namespace PointNumbers
