/*
 * Gives the sewing manager this component's stitch template; with autoTighting off or no template
 * set, the manager keeps its own.
 */
#include "game/Sewing/Extras/TestChanges.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingManager.h"

namespace Brodix {

void TestChanges::Start() {
    if (!GameConfig::Current().autoTighting || !sewingLineTemplate) return;
    if (Sewing::SewingManager* manager = Sewing::SewingManager::instance()) manager->sewingLineTemplate = sewingLineTemplate;
}

}  // namespace Brodix
