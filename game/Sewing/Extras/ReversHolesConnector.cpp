#include "game/Sewing/Extras/ReversHolesConnector.h"

#include "game/Sewing/Play/SewingHole.h"
#include "platform/engine/Scene/SceneObject.h"

namespace Brodix {

int ReversHolesConnector::Connect() {
    int made = 0;
    for (Sewing::SewingHole* hole : gameObject().GetComponentsInChildren<Sewing::SewingHole>(false)) {
        Sewing::SewingHole* destination = hole->destinationHole.get();
        // A destination that already has a partner is never overwritten. If A and B both point at
        // C, the first one visited gets the link back, and a second run finds nothing more to do.
        if (!destination || !destination->gameObject().activeInHierarchy() || destination->destinationHole) continue;
        destination->destinationHole = engine::Ref<Sewing::SewingHole>(hole);
        ++made;
    }
    return made;
}

}  // namespace Brodix
