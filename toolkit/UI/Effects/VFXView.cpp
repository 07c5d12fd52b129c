/*
 * Runs one effect's countdown: Show arms the timer after placing and activating the object, and
 * Update drains it, deactivates the object and returns it to the pool.
 */
#include "toolkit/UI/Effects/VFXView.h"

#include "platform/engine/Time/Time.h"
#include "toolkit/UI/Effects/VFXPool.h"

namespace KestruneTools::UI {

void VFXView::Show(glm::vec3 pos, VFXPool* owner) {
    pool = owner;
    transform().SetPosition(pos);
    gameObject().SetActive(true);
    remaining = duration;
}

void VFXView::Update() {
    remaining -= engine::Time::deltaTime();
    if (!(remaining <= 0)) return;
    gameObject().SetActive(false);
    if (VFXPool* owner = pool.get()) owner->Return(*this);
}

}  // namespace KestruneTools::UI
