/*
 * Decides whether the thread counts as tightening, from the active line's rope and the automatic
 * setting.
 */
#include "game/Sewing/Nails/SewingNailsManager.h"

#include "game/Sewing/Nails/SewingNailsNail.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingThreadSpine.h"

namespace Sewing {

bool SewingNailsManager::isTighting() const {
    const SewingLinePainter* line = ActiveLine();
    SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    // PreventTighting masks only the pull; useAutoTighting still decides the result after it.
    if (!PreventTighting && spine && spine->rope().GetIsPulling()) return true;
    return useAutoTighting;
}

}  // namespace Sewing
