#include "game/Sewing/Extras/TestChanges.h"

#include "game/Sewing/GameConfig.h"
#include "game/Sewing/SewingManager.h"

namespace Brodix {

void TestChanges::Start() {
    if (!GameConfig::Current().autoTighting || !sewingLineTemplate) return;
    if (Sewing::SewingManager* manager = Sewing::SewingManager::instance()) manager->sewingLineTemplate = sewingLineTemplate;
}

}  // namespace Brodix
