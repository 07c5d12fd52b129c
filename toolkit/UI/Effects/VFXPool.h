#pragma once
// A pool of timed effects: at creation it makes `initialCount` copies of its template view
// under its own object, inactive and queued; Show takes the view idle the longest (making one
// more when none is idle) and shows it at a world point. Views come back by themselves when
// their time is up. The pool owns the views for as long as it lives and never destroys one.
//   pool.Show(coin.transform().position());
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/UI/Effects/VFXView.h"

#include <glm/vec3.hpp>

#include <boost/describe/class.hpp>

#include <deque>

namespace KestruneTools::UI {

class VFXPool : public engine::Component {
public:
    // Values of the template (the field is "template_": `template` is a C++ keyword).
    engine::Ref<VFXView> template_;
    int initialCount = 10;

    std::deque<engine::Ref<VFXView>> inPool;  // idle views, oldest first

    void Show(glm::vec3 pos);
    // Queues a view again (its show is over).
    void Return(VFXView& view);
    // Views made so far.
    int createdCount() const { return created_; }

protected:
    void Awake() override;

private:
    // A new idle copy of the template, queued; null (logged) without a template.
    VFXView* CreateView();

    int created_ = 0;

    BOOST_DESCRIBE_CLASS(VFXPool, (engine::Component), (template_, initialCount), (), ())
};

}  // namespace KestruneTools::UI
