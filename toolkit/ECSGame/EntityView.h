#pragma once
// Forwards an entity to the view components on its own scene object (found at creation, in
// the object's component order). Views destroyed since are skipped.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/ECSGame/IEntityLateUpdateView.h"
#include "toolkit/ECSGame/IEntityView.h"

#include <vector>

namespace KestruneTools::ECSGame {

class EntityView : public engine::Component {
public:
    template <class I>
    struct Link {
        engine::Ref<engine::Component> component;
        I* view;
    };
    std::vector<Link<IEntityView>> views;
    std::vector<Link<IEntityLateUpdateView>> lateViews;
    // The entity last shown.
    ecs::Entity e;

    virtual void UpdateView(ecs::Entity entity);
    virtual void LateUpdateView(ecs::Entity entity);

protected:
    void Awake() override;
};

}  // namespace KestruneTools::ECSGame
