/*
 * Ties the thread head to the dot-to-dot camera and to the active stitch. Without the camera the
 * head still works, with no pan added.
 */
#include "game/Sewing/StarChain/StarChainNeedle.h"

#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/StarChain/StarChainCamera.h"
#include "platform/base/Log.h"

namespace Sewing {

void StarChainNeedle::Start() {
    SewingNeedle1::Start();
    onBeginDrag().Add(engine::Ref<StarChainNeedle>(this), [] {
        if (StarChainCamera* view = StarChainCamera::instance()) view->ResetOffset();
    });
    if (!StarChainCamera::instance()) engine::Log::Error("dot-to-dot head {0}: the level has no StarChainCamera", name());
}

// The stitch is pulled before Solve, so the head follows the rope as the pull left it. With no
// manager or no active stitch, only Solve runs.
void StarChainNeedle::TryPullTight() {
    SewingManager* manager = SewingManager::instance();
    if (SewingLinePainter* line = manager ? manager->ActiveLine() : nullptr) line->ForcedTryPullTight(false);
    Solve();
}

void StarChainNeedle::Apply(const SewingHole&) {}

glm::vec2 StarChainNeedle::DragOffset() const {
    const StarChainCamera* view = StarChainCamera::instance();
    return view ? glm::vec2(view->Offset()) : glm::vec2(0.0f);
}

}  // namespace Sewing
