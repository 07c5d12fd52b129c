/*
 * Recycles timed views through a queue: CreateView and Return append at the back, and Show takes
 * from the front, passing the pool along with the position.
 */
#include "toolkit/UI/Effects/VFXPool.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"

namespace KestruneTools::UI {

void VFXPool::Awake() {
    // Stops at the first failure, so a missing template is logged once rather than initialCount
    // times.
    for (int i = 0; i < initialCount; ++i)
        if (!CreateView()) break;
}

VFXView* VFXPool::CreateView() {
    VFXView* source = template_.get();
    if (!source) {
        engine::Log::Error("VFXPool {0} has no template view", name());
        return nullptr;
    }
    VFXView* view = engine::Instantiate(*source, &transform());
    if (!view) return nullptr;
    view->gameObject().SetActive(false);
    inPool.emplace_back(view);
    ++created_;
    return view;
}

void VFXPool::Show(glm::vec3 pos) {
    // Views destroyed by someone else drop out of the queue.
    while (!inPool.empty() && !inPool.front()) inPool.pop_front();
    // CreateView queues what it makes, so after a success the front is the new view.
    if (inPool.empty() && !CreateView()) return;
    VFXView* view = inPool.front().get();
    inPool.pop_front();
    view->Show(pos, this);
}

void VFXPool::Return(VFXView& view) { inPool.emplace_back(&view); }

}  // namespace KestruneTools::UI
